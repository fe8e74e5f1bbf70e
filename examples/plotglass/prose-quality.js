'use strict';
// Craft analysis: the first passages of the manuscript that show a prose
// problem, each with its advice.

function print(plotglass, manuscript, chapters) {
  console.log('\nProse examples (libplotglass)');
  const examples = plotglass.collectProseExamples(chapters.map(({ text }) => text));
  console.log(`  ${examples.length} examples collected; the first five:`);
  for (const { sceneId, issueType, snippet, suggestion } of examples.slice(0, 5)) {
    console.log(`  [${chapters[sceneId].heading}] ${issueType}: "${snippet.replace(/\s+/g, ' ')}"`);
    console.log(`      ${suggestion}`);
  }
}

module.exports = { print };
