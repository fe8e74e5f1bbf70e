'use strict';
// Dialogue extraction with quotation marks that never close, and the
// all-pairs voice functions with many speakers: just under the limit of voice
// pairs (1,400 speakers, 979,300 pairs) and above it, where the call is refused.
const { allNovels } = require('../plotglass/novels');

// Texts of about 1.2 million characters made of one piece repeated.
const repeatedTo = (piece, characters = 1.2e6) => piece.repeat(Math.ceil(characters / piece.length));

// `n` speakers, one line each naming another, in scenes 0 to 60.
function speakers(n) {
  const names = Array.from({ length: n }, (_, i) => `Name${i.toString(36)}`);
  const lines = names.map((_, i) => `Did you see ${names[(i * 7) % n]} at the ball last night?`);
  const scenes = names.map((_, i) => i % 61);
  return { names, lines, scenes };
}

const voiceCalls = {
  analyzeDialogueRealism: (plotglass, { names, lines, scenes }) =>
    () => plotglass.analyzeDialogueRealism(scenes, names, lines, names),
  analyzeDialoguePatterns: (plotglass, { names, lines, scenes }) => {
    const dialogue = names.map((speaker, i) => ({
      sceneId: scenes[i], quote: lines[i], speaker, confidence: 0.9, method: 'explicit_tag', tagVerb: 'said',
    }));
    return () => plotglass.analyzeDialoguePatterns(dialogue, names);
  },
  analyzeCharacterVoices: (plotglass, { names, lines }) => {
    const spoken = lines.map((line) => [line]);
    return () => plotglass.analyzeCharacterVoices(names, spoken);
  },
  compareVoices: (plotglass, { names, lines }) => {
    const profiles = names.map((name, i) => plotglass.buildVoiceProfile(name, [lines[i]]));
    return () => plotglass.compareVoices(profiles);
  },
};

const cases = {
  'dialogue-unclosed-single': () => [['extractDialogue, \u2018a b she said \u00d7 1.2M chars', (plotglass) => {
    const text = repeatedTo('\u2018a b she said ');
    return () => plotglass.extractDialogue(text, 0, ['Anna']);
  }]],
  'dialogue-unclosed-double-single': () => [['extractDialogue, \u201c\u2018" \u00d7 1.2M chars', (plotglass) => {
    const text = repeatedTo('\u201c\u2018"');
    return () => plotglass.extractDialogue(text, 0, ['Anna']);
  }]],
  'dialogue-six-novels': () => [['extractDialogue, six novels as one text', (plotglass) => {
    const { text, knownCharacters } = allNovels();
    return () => plotglass.extractDialogue(text, 0, knownCharacters);
  }]],
  'dialogue-six-novels-curly-apostrophes': () => [["extractDialogue, six novels, every ' as \u2018", (plotglass) => {
    const { text, knownCharacters } = allNovels();
    const curly = text.replaceAll("'", '\u2018');
    return () => plotglass.extractDialogue(curly, 0, knownCharacters);
  }]],
};

// Each voice function in a process of its own: 1,400 speakers are answered;
// 1,500, 2,000 and 5,000 are refused (the last two cost gigabytes, or the
// process, before the limit). compareVoices also with 100,000 profiles.
for (const [name, prepare] of Object.entries(voiceCalls)) {
  for (const n of name === 'compareVoices' ? [1400, 1500, 2000, 5000, 100000] : [1400, 1500, 2000, 5000])
    cases[`voices-${name}-${n}`] = () => [[`${name}, ${n} speakers`, (plotglass) => prepare(plotglass, speakers(n))]];
}

module.exports = { cases };
