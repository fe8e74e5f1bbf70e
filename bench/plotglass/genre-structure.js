'use strict';
// Genre detection, profiles, compliance and story-structure templates. They
// work on per-chapter summaries (a tension value and a heading per chapter),
// not on the text, except detectGenreSmart, which is handed the whole novel.

// One tension value per chapter: the syntactic suspense score scaled to 0..1
// where that analysis exists, else a fixed rising curve with a wave in it.
function chapterTension(plotglass, chapters) {
  if (typeof plotglass.analyzeSyntaxTension === 'function') {
    return chapters.map(({ text }) => plotglass.analyzeSyntaxTension(text).score / 10);
  }
  return chapters.map((_, index) => {
    const position = chapters.length > 1 ? index / (chapters.length - 1) : 0;
    return Math.min(1, 0.2 + 0.6 * position + 0.15 * Math.sin(index * 1.3));
  });
}

function cases(plotglass, novel) {
  const tension = chapterTension(plotglass, novel.chapters);
  const labels = novel.chapters.map(({ heading }) => heading);
  const themes = plotglass.wordFrequencies(novel.text, 12).map(({ word }) => word);
  return [
    { label: 'listStructureTemplates', sized: false, run: () => plotglass.listStructureTemplates() },
    { label: 'getStructureTemplate', sized: false, run: () => plotglass.getStructureTemplate('save_the_cat') },
    { label: 'validateStructure', run: () => plotglass.validateStructure('save_the_cat', tension, labels) },
    { label: 'suggestBestTemplate', run: () => plotglass.suggestBestTemplate(tension, labels) },
    { label: 'detectGenre', run: () => plotglass.detectGenre(themes, tension, 0.35, 9) },
    { label: 'detectGenreSmart (novel)', run: () => plotglass.detectGenreSmart(novel.text, themes, tension, 0.35, 9) },
    { label: 'genreFromLabel', sized: false, run: () => plotglass.genreFromLabel(' Romance ') },
    { label: 'getGenreProfile', sized: false, run: () => plotglass.getGenreProfile('romance') },
    {
      label: 'evaluateAgainstGenre',
      sized: false,
      run: () => plotglass.evaluateAgainstGenre('romance', 11.5, 24, 0.3, 0.2, 4, 122000),
    },
    {
      label: 'checkGenreCompliance',
      sized: false,
      run: () => plotglass.checkGenreCompliance('romance', true, false, false, true, true, false, 122000, 0.75, 'rising'),
    },
  ];
}

module.exports = { name: 'genre-structure', cases };
