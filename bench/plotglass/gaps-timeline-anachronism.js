'use strict';
// Timeline hints over the novel's chapters, the anachronism check over all its
// words, and gap analysis over 10,000 host-prepared items.
const GAP_ITEMS = 10000;

// 2,500 of each kind of item, with scenes spread over 500 scenes.
function gapItems() {
  const count = GAP_ITEMS / 4;
  const labelled = (prefix) => Array.from({ length: count }, (_, i) => [`${prefix} ${i}`, (i * 7919) % 500]);
  const stalls = Array.from({ length: count }, (_, i) => [(i * 31) % 500, ((i * 31) % 500) + 3]);
  return [labelled('promise'), labelled('character'), stalls, labelled('irony'), 500, 400];
}

module.exports = {
  name: 'gaps-timeline-anachronism',
  cases(plotglass, novel) {
    const documents = novel.chapters.map((chapter) => [chapter.heading, chapter.text]);
    const words = novel.text.split(/\s+/).filter((word) => word.length > 0);
    const gaps = gapItems();
    return [
      { label: 'buildTimeline (chapters)', run: () => plotglass.buildTimeline(documents) },
      { label: 'analyzeScene (all words, 1800)', run: () => plotglass.analyzeScene(words, 1800, 0) },
      { label: `analyzeGaps (${GAP_ITEMS} items)`, run: () => plotglass.analyzeGaps(...gaps), sized: false },
    ];
  },
};
