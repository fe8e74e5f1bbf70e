'use strict';
// Character voices seen from JS: profiles built from lines and passed back as
// records, pairs compared, drift measured, and characters zipped from two arrays.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const {
  buildVoiceProfile, compareVoices, measureVoiceDrift, measureVoiceDriftFromText, analyzeCharacterVoices,
} = loadPlotglass();

const PROFILE_KEYS = ['avgSentenceLength', 'avgWordLength', 'character', 'contractionRate', 'exclamationRate',
  'formalityScore', 'questionRate', 'topWords', 'uniquePhrases', 'vocabularyRichness'];
const ANNA_LINES = ["I don't know.", 'Why?'];

// A profile record with every number 0 and empty lists, then `fields`.
const profile = (fields = {}) => ({
  character: 'A', avgSentenceLength: 0, vocabularyRichness: 0, questionRate: 0, exclamationRate: 0,
  contractionRate: 0, formalityScore: 0, avgWordLength: 0, uniquePhrases: [], topWords: [], ...fields,
});

test('buildVoiceProfile: the measures of the lines, keys in byte order', () => {
  const anna = buildVoiceProfile('Anna', ANNA_LINES);
  assert.deepEqual(Object.keys(anna), PROFILE_KEYS);
  assert.deepEqual({ ...anna, formalityScore: undefined, topWords: [...anna.topWords].sort() }, {
    avgSentenceLength: 2, avgWordLength: 3.25, character: 'Anna', contractionRate: 0.25, exclamationRate: 0,
    formalityScore: undefined, questionRate: 0.5, topWords: ["don't", 'know'], uniquePhrases: [], vocabularyRichness: 1,
  });
  assert.ok(Math.abs(anna.formalityScore - 0.025) < 1e-12);
  assert.deepEqual(buildVoiceProfile('Nobody', []), profile({ character: 'Nobody', formalityScore: 0.5 }));
  assert.ok(Math.abs(buildVoiceProfile('Blank', ['', ' ', '\t']).formalityScore - 0.4) < 1e-12);
  assert.throws(() => buildVoiceProfile('Anna', [1]), { code: 'StringExpected' });
});

test('compareVoices: a built profile passes back unchanged; identical voices get the sentence-length advice', () => {
  const anna = buildVoiceProfile('Anna', ANNA_LINES);
  const [pair, ...rest] = compareVoices([anna, { ...anna, character: 'Bea' }]);
  assert.deepEqual(rest, []);
  assert.deepEqual(pair, {
    charA: 'Anna', charB: 'Bea', mostSimilarDimension: 'sentence_length', similarity: 1,
    suggestion: 'Anna and Bea both use similar sentence lengths (avg 2.0 vs 2.0 words). '
      + 'Give one character longer, more flowing sentences to differentiate.',
  });
  assert.deepEqual(compareVoices([anna]), []);
});

test('a similarity of exactly 0.85 is not too similar', () => {
  const [pair] = compareVoices([profile(), profile({ character: 'B', questionRate: 0.3674234614174767 })]);
  assert.equal(pair.similarity, 0.85);
  assert.equal(pair.suggestion, '');
});

test('CharacterVoiceProfileInput: every field required, read in order', () => {
  const { avgWordLength, ...withoutWordLength } = profile();
  assert.throws(() => compareVoices([withoutWordLength]),
    { code: 'InvalidArg', message: 'Missing field `avgWordLength`' });
  assert.throws(() => compareVoices([profile({ avgSentenceLength: undefined })]),
    { code: 'InvalidArg', message: 'Missing field `avgSentenceLength`' });
  assert.throws(() => measureVoiceDrift(profile(), profile({ questionRate: null, topWords: null })),
    { code: 'NumberExpected', message: /on CharacterVoiceProfileInput\.questionRate$/ });
  assert.throws(() => compareVoices([profile({ topWords: 'tea' })]), { code: 'ArrayExpected' });
  assert.throws(() => compareVoices([profile({ character: 7 })]),
    { code: 'StringExpected', message: /on CharacterVoiceProfileInput\.character$/ });
});

test('measureVoiceDrift: identical profiles, and the exactly-0.15 drift with its one note', () => {
  const same = measureVoiceDrift(profile(), profile());
  assert.deepEqual(Object.keys(same), ['drifted', 'notes', 'overall', 'perFeature']);
  assert.deepEqual(same.perFeature.map(({ feature }) => feature), ['sentence_length', 'vocabulary', 'question_rate',
    'exclamation_rate', 'contraction_rate', 'formality', 'word_length']);
  assert.deepEqual([same.drifted, same.notes, same.overall], [false, [], 0]);
  assert.ok(same.perFeature.every(({ delta }) => delta === 0));

  const moved = measureVoiceDrift(profile(), profile({ questionRate: 0.05, exclamationRate: 1.0 }));
  assert.equal(moved.overall, 0.15);
  assert.equal(moved.drifted, true);
  assert.deepEqual(moved.notes, ['Exclamation rate rose (0% → 100% of lines).']);
  assert.deepEqual(moved.perFeature.slice(0, 2), [
    { baseline: 0, current: 1, delta: 1, feature: 'exclamation_rate' },
    { baseline: 0, current: 0.05, delta: 0.05, feature: 'question_rate' },
  ]);
});

test('NaN in a profile: clamped to 0, reported as null, the order stays fixed', () => {
  const baseline = profile({ questionRate: NaN, avgSentenceLength: NaN });
  const drift = measureVoiceDrift(baseline, profile({ questionRate: 0.5 }));
  assert.deepEqual(drift.perFeature[0], { baseline: null, current: 0.5, delta: 0.5, feature: 'question_rate' });
  assert.deepEqual(drift.perFeature.map(({ feature }) => feature), ['question_rate', 'sentence_length', 'vocabulary',
    'exclamation_rate', 'contraction_rate', 'formality', 'word_length']);
  assert.deepEqual(drift.notes, ['Question rate rose (NaN% → 50% of lines).']);
  const [pair] = compareVoices([profile({ formalityScore: NaN }), profile({ character: 'B' })]);
  assert.equal(pair.similarity, 1);
});

test('measureVoiceDriftFromText builds both profiles from the lines', () => {
  const drift = measureVoiceDriftFromText('Anna', ['Fine.'], ['Fine!', 'Fine!']);
  assert.deepEqual(drift.perFeature[0], { baseline: 0, current: 1, delta: 1, feature: 'exclamation_rate' });
  assert.throws(() => measureVoiceDriftFromText('Anna', ['Fine.']), { code: 'ArrayExpected' });
});

test('analyzeCharacterVoices: three names and two line lists profile two; shared phrases leave both', () => {
  const result = analyzeCharacterVoices(['Ann', 'Ben', 'Cat'], [
    ['Fine weather.', 'Fine weather.', 'Fine weather.', 'Dear me.', 'Dear me.', 'Dear me.'],
    ['Fine weather!', 'Fine weather!', 'Fine weather!'],
  ]);
  assert.deepEqual(Object.keys(result), ['distinctVoices', 'profiles', 'similarities']);
  assert.deepEqual(result.profiles.map(({ character }) => character), ['Ann', 'Ben']);
  assert.deepEqual(result.profiles.map(({ uniquePhrases }) => uniquePhrases), [['dear me'], []]);
  assert.equal(result.similarities.length, 1);
  assert.equal(result.distinctVoices, result.similarities[0].similarity <= 0.85);

  const alike = analyzeCharacterVoices(['A', 'B'], [ANNA_LINES, ANNA_LINES]);
  assert.equal(alike.distinctVoices, false);
  assert.deepEqual(analyzeCharacterVoices(['A'], []), { distinctVoices: true, profiles: [], similarities: [] });
});

test('the all-pairs voice functions refuse more than a million pairs before building any', () => {
  const plotglass = loadPlotglass();
  const names = Array.from({ length: 1500 }, (_, i) => `Name${i}`);
  const lines = names.map((name) => `Did you see ${name}?`);
  const refusal = {
    code: 'GenericFailure',
    message: 'invalid input: 1500 characters give 1124250 voice pairs, above the limit of 1000000',
  };
  const dialogue = names.map((speaker, i) => ({ sceneId: 0, quote: lines[i], speaker, confidence: 0.9, method: 'pattern' }));
  assert.throws(() => plotglass.analyzeDialogueRealism(names.map(() => 0), names, lines, names), refusal);
  assert.throws(() => plotglass.analyzeDialoguePatterns(dialogue, names), refusal);
  assert.throws(() => analyzeCharacterVoices(names, lines.map((line) => [line])), refusal);
  assert.throws(() => compareVoices(names.map((character) => profile({ character }))), refusal);
});
