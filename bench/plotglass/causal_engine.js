'use strict';
// The causal engine over every chapter as a scene, with the known characters.
module.exports = {
  name: 'causal_engine',
  cases(plotglass, novel) {
    const scenes = novel.chapters.map((chapter) => chapter.text);
    return [{ label: 'analyzeCausality', run: () => plotglass.analyzeCausality(scenes, novel.knownCharacters) }];
  },
};
