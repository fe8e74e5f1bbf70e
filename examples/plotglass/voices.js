'use strict';
// The characters' voices in the manuscript: each speaker's profile, the pairs
// that sound most alike and what to do about them.

// The sample's speakers, as a host would list them.
const sampleCharacters = ['Elizabeth', 'Jane', 'Mr. Bennet', 'Mrs. Bennet', 'Bingley', 'Darcy', 'Lydia', 'Kitty',
  'Mary', 'Charlotte', 'Lady Lucas'];

const quotedPassage = /"([^"]+)"/g;

// The known character named first in `text`, or undefined.
function firstNamed(text, names) {
  let best;
  let bestAt = Infinity;
  for (const name of names) {
    const at = text.indexOf(name);
    if (at >= 0 && at < bestAt) [best, bestAt] = [name, at];
  }
  return best;
}

// Without dialogue extraction: the quoted passages of each paragraph go to the
// known character its narration (the text outside the quotes) names first.
function quotedLines(chapters, names, byCharacter) {
  for (const { text } of chapters) {
    for (const paragraph of text.split(/\n\s*\n/)) {
      const quotes = [...paragraph.matchAll(quotedPassage)].map((match) => match[1].replace(/\s+/g, ' ').trim());
      if (quotes.length === 0) continue;
      const speaker = firstNamed(paragraph.replace(quotedPassage, ' '), names);
      if (speaker) byCharacter.get(speaker).push(...quotes);
    }
  }
}

// Each known character's dialogue lines, from extractDialogue when the add-on
// has it, else from the quoted passages: [{ name, lines }] in `names` order.
function characterLines(plotglass, chapters, names) {
  const byCharacter = new Map(names.map((name) => [name, []]));
  if (typeof plotglass.extractDialogue === 'function') {
    chapters.forEach(({ text }, index) => {
      for (const { speaker, quote } of plotglass.extractDialogue(text, index, names)) {
        if (byCharacter.has(speaker)) byCharacter.get(speaker).push(quote);
      }
    });
  } else {
    quotedLines(chapters, names, byCharacter);
  }
  return names.map((name) => ({ name, lines: byCharacter.get(name) }));
}

function print(plotglass, manuscript, chapters) {
  const speakers = characterLines(plotglass, chapters, sampleCharacters).filter(({ lines }) => lines.length > 0);
  const result = plotglass.analyzeCharacterVoices(speakers.map(({ name }) => name), speakers.map(({ lines }) => lines));
  console.log('\nCharacter voices (libplotglass)');
  if (result.profiles.length === 0) {
    console.log('  No attributed dialogue found.');
    return;
  }
  result.profiles.forEach((profile, index) => {
    const count = speakers[index].lines.length;
    console.log(`  ${profile.character}: ${count} line${count === 1 ? '' : 's'}, `
      + `${profile.avgSentenceLength.toFixed(1)} words a line, ${(profile.questionRate * 100).toFixed(0)}% questions, `
      + `formality ${profile.formalityScore.toFixed(2)}; says ${profile.topWords.join(', ') || '(nothing much)'}`);
  });
  const closest = [...result.similarities].sort((a, b) => b.similarity - a.similarity).slice(0, 3);
  for (const pair of closest) {
    console.log(`  ${pair.charA} / ${pair.charB}: similarity ${pair.similarity.toFixed(2)}, `
      + `closest in ${pair.mostSimilarDimension}`);
    if (pair.suggestion) console.log(`    ${pair.suggestion}`);
  }
  console.log(`  ${result.distinctVoices ? 'Every voice is distinct.' : 'Some voices sound too alike.'}`);
}

module.exports = { print, characterLines };
