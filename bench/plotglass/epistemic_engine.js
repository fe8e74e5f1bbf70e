'use strict';
// Epistemic tracking over every chapter as a scene, the known characters
// listed and Elizabeth as the POV character throughout.
module.exports = {
  name: 'epistemic_engine',
  cases(plotglass, novel) {
    const scenes = novel.chapters.map((chapter) => chapter.text);
    const povs = scenes.map(() => 'Elizabeth');
    return [{ label: 'trackEpistemics', run: () => plotglass.trackEpistemics(scenes, novel.knownCharacters, povs) }];
  },
};
