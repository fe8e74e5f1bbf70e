'use strict';
// World-state tracking over a novel's chapters with its known characters; the
// pattern set for those names is compiled by the warm-up call and then reused.
module.exports = {
  name: 'world-state',
  cases(plotglass, novel) {
    const scenes = novel.chapters.map(({ text }) => text);
    return [
      { label: 'trackWorldState', run: () => plotglass.trackWorldState(scenes, novel.knownCharacters) },
    ];
  },
};
