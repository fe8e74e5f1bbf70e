'use strict';
// The opening analysis over the first chapter and over the whole novel taken
// as one opening, narrative entropy over the chapters, and thematic-argument
// tracking (which reads none of its input).

function cases(plotglass, novel) {
  const chapterTexts = novel.chapters.map(({ text }) => text);
  const firstChapter = chapterTexts[0];
  const themes = [['pride', 0.9], ['prejudice', 0.8], ['marriage', 0.7], ['class', 0.5]];
  const arcs = [['Elizabeth', 'pride to humility'], ['Darcy', 'pride to openness'], ['Jane', 'reserve to trust']];
  return [
    { label: 'analyzeOpening (first chapter)', sized: false, run: () => plotglass.analyzeOpening(firstChapter, 'romance') },
    { label: 'analyzeOpening (whole novel)', run: () => plotglass.analyzeOpening(novel.text, 'romance', [0.5]) },
    {
      label: 'computeNarrativeEntropy (chapters)',
      run: () => plotglass.computeNarrativeEntropy(chapterTexts, themes, '', 'romance', arcs),
    },
    {
      label: 'trackThematicArgument',
      sized: false,
      run: () => plotglass.trackThematicArgument(chapterTexts.slice(0, 3), themes, ['Elizabeth'], [], 'romance'),
    },
  ];
}

module.exports = { name: 'opening-entropy', cases };
