'use strict';
// The sample's chapters as a graph of cause and effect.
const characters = ['Elizabeth', 'Jane', 'Bingley', 'Darcy', 'Mr. Bennet', 'Mrs. Bennet'];

function print(plotglass, manuscript, chapters) {
  const result = plotglass.analyzeCausality(chapters.map((chapter) => chapter.text), characters);
  console.log('\nCausal engine (libplotglass)');
  console.log(`  ${result.events.length} events, ${result.links.length} causal links; `
    + `longest causal chain ${result.longestChain} events; ${result.plotHoles.length} plot holes; `
    + `coherence ${result.plotCoherence.toFixed(2)}`);
  for (const insight of result.structuralInsights.slice(0, 3)) console.log(`  ${insight}`);
}

module.exports = { print };
