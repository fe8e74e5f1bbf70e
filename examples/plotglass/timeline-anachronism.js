'use strict';
// Continuity: the first time expression of each chapter, and the words that
// would be anachronisms in a story set in a chosen year.
const TARGET_YEAR = 1700;

function print(plotglass, manuscript, chapters) {
  console.log('\nTimeline and anachronisms (libplotglass)');
  const entries = plotglass.buildTimeline(chapters.map(({ heading, text }) => [heading, text]));
  for (const { documentId, timeHint } of entries) {
    console.log(`  ${documentId}: ${timeHint === null ? 'no time expression' : `"${timeHint}"`}`);
  }
  const words = manuscript.split(/\s+/).filter((word) => word.length > 0);
  const items = plotglass.analyzeScene(words, TARGET_YEAR, 0);
  const found = items.map(({ word, introducedYear }) => `${word} (${introducedYear})`);
  console.log(`  Anachronisms among ${words.length} words, for a story set in ${TARGET_YEAR}: ${found.join(', ') || 'none'}`);
}

module.exports = { print };
