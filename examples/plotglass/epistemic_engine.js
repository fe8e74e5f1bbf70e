'use strict';
// Who knows what in the sample: each chapter a scene, the first seen through
// Mrs. Bennet and the others through Elizabeth.
const characters = ['Elizabeth', 'Jane', 'Bingley', 'Darcy', 'Mr. Bennet', 'Mrs. Bennet'];

function print(plotglass, manuscript, chapters) {
  const scenes = chapters.map((chapter) => chapter.text);
  const result = plotglass.trackEpistemics(scenes, characters, scenes.map((scene, index) => (index === 0 ? 'Mrs. Bennet' : 'Elizabeth')));
  console.log('\nEpistemic tracking (libplotglass)');
  console.log(`  ${result.facts.length} story facts over ${scenes.length} scenes; `
    + `peak suspense in scene ${result.peakSuspenseScene + 1} (${chapters[result.peakSuspenseScene].heading}); `
    + `information flow score ${result.manipulationScore.toFixed(2)}`);
  for (const insight of result.epistemicInsights.slice(0, 2)) console.log(`  ${insight}`);
}

module.exports = { print };
