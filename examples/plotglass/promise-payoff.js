'use strict';
// The promise-and-payoff ledger of the manuscript, its chapters taken as
// scenes: how well it keeps the promises it makes, and the notes for the writer.
function print(plotglass, manuscript, chapters) {
  const texts = chapters.map((chapter) => chapter.text);
  const words = texts.map((text) => text.split(/\s+/).filter(Boolean).length);
  const ledger = plotglass.buildPromisePayoffLedger(texts, words, 'romance', [], [], 'three_act', texts.length);
  console.log('\nPromise-and-payoff ledger (libplotglass)');
  console.log(`  ${ledger.promises.length} promises over ${texts.length} chapters; health `
    + `${ledger.weightedHealth.toFixed(2)}, ${ledger.brokenCount} broken, ${ledger.unearnedCount} unearned climaxes`);
  console.log(`  ${ledger.readerTrustAssessment}`);
  const byType = {};
  for (const { noteType } of ledger.contractNotes) byType[noteType] = (byType[noteType] || 0) + 1;
  const counts = Object.entries(byType).map(([type, count]) => `${type} ${count}`).join(', ');
  console.log(`  Notes: ${counts || 'none'}`);
  for (const note of ledger.contractNotes.slice(0, 5)) console.log(`    [${note.noteType}] ${note.description}`);
}

module.exports = { print };
