'use strict';
// World state of the sample: where each character was placed, chapter by
// chapter, and any continuity violations between the chapters.
const characters = ['Elizabeth', 'Jane', 'Mary', 'Kitty', 'Lydia', 'Mr. Bennet', 'Mrs. Bennet', 'Bingley', 'Darcy',
  'Charlotte', 'Sir William', 'Mrs. Long'];

function print(plotglass, manuscript, chapters) {
  const result = plotglass.trackWorldState(chapters.map(({ text }) => text), characters);
  console.log('\nWorld state (libplotglass)');
  console.log(`  ${chapters.length} chapters; continuity score ${result.continuityScore.toFixed(2)}, `
    + `${result.worldComplexity.toFixed(1)} facts per chapter, ${result.informationFlow.length} tellings`);
  const placed = result.characterKnowledge.filter(({ locationsVisited }) => locationsVisited.length > 0);
  for (const { character, locationsVisited } of placed) {
    const places = locationsVisited.map(([scene, place]) => `${place} (${chapters[scene].heading})`);
    console.log(`  ${character}: ${places.join(', ')}`);
  }
  if (placed.length === 0) console.log('  No character is placed anywhere.');
  for (const { scene, violationType, description } of result.violations) {
    console.log(`  ${chapters[scene].heading}: ${violationType}: ${description}`);
  }
  if (result.violations.length === 0) console.log('  No continuity violations.');
}

module.exports = { print };
