'use strict';
// Continuity: who the manuscript's people are. Entity resolution groups the
// ways a person is named; the cast's genders come from the pronouns near their
// names, and coreference counts each name together with the pronouns that
// stand for it.

// The sample's cast, as a host would list it.
const cast = ['Mr. Bennet', 'Mrs. Bennet', 'Elizabeth', 'Jane', 'Mary', 'Kitty', 'Lydia', 'Mr. Bingley', 'Mr. Darcy',
  'Lady Lucas'];
const firstNames = ['Elizabeth', 'Lizzy', 'Jane', 'Mary', 'Kitty', 'Lydia'];

// Every word that follows a title somewhere, and the first names, each with
// its title where it has one.
function personMentions(text) {
  const surnames = [...text.matchAll(/\b(?:Mr|Mrs|Miss|Lady|Sir)\.? ([A-Z][a-z]+)/g)].map((match) => match[1]);
  const named = new Set([...surnames, ...firstNames]);
  return [...text.matchAll(/\b(?:(?:Mr|Mrs|Miss|Lady|Sir)\.? )?([A-Z][a-z]+)\b/g)]
    .filter((match) => named.has(match[1]))
    .map((match) => [match[0], []]);
}

function print(plotglass, manuscript, chapters) {
  console.log('\nCharacters (libplotglass continuity)');
  const entities = plotglass.resolveEntities(personMentions(manuscript), 'character')
    .sort((a, b) => b.mentionCount - a.mentionCount)
    .slice(0, 6)
    .map(({ canonical, aliases, mentionCount }) =>
      `${canonical} ×${mentionCount}${aliases.length ? ` (also ${aliases.join(', ')})` : ''}`);
  console.log(`  People named most: ${entities.join('; ')}`);
  const genders = plotglass.buildCharacterGenderMap(chapters.map((chapter) => chapter.text), cast);
  const { characterMentions, pronounResolutionRate } = plotglass.resolveCoreferences(manuscript, cast, genders);
  console.log('  The cast: gender from nearby pronouns; mentions by name and by pronoun');
  for (const name of cast) {
    console.log(`    ${name.padEnd(12)} ${genders[name].padEnd(8)} ${String(characterMentions[name]).padStart(3)} mentions`);
  }
  console.log(`  Pronouns resolved to a character: ${(pronounResolutionRate * 100).toFixed(0)}%`);
}

module.exports = { print };
