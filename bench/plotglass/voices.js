'use strict';
// Character voices over a whole novel: every known character's profile, their
// pairwise comparison and the full analysis; and rank fusion of 100 rankings
// of 1,000 items. The lines are gathered before timing.
const { characterLines } = require('../../examples/plotglass/voices');

// 100 rankings, each a different rotation of the same 1,000 items.
const rankings = Array.from({ length: 100 }, (_, list) =>
  Array.from({ length: 1000 }, (_, rank) => `item-${(rank * 7 + list * 13) % 1000}`));

function cases(plotglass, novel) {
  const speakers = characterLines(plotglass, novel.chapters, novel.knownCharacters);
  const names = speakers.map(({ name }) => name);
  const lines = speakers.map((speaker) => speaker.lines);
  const buildProfiles = () => speakers.map((speaker) => plotglass.buildVoiceProfile(speaker.name, speaker.lines));
  const profiles = buildProfiles();
  return [
    { label: 'buildVoiceProfile, every character', run: buildProfiles },
    { label: 'compareVoices', run: () => plotglass.compareVoices(profiles) },
    { label: 'analyzeCharacterVoices', run: () => plotglass.analyzeCharacterVoices(names, lines) },
    {
      label: 'reciprocalRankFusion 100 x 1,000',
      run: () => plotglass.reciprocalRankFusion(rankings, 60, 1000),
      sized: false,
    },
  ];
}

module.exports = { name: 'voices', cases };
