'use strict';
// The text-substrate family of libplotglass: explanations, word frequencies,
// corpus embeddings and confidence scores, seen from JS.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

const FINDING_KEYS = ['confidence', 'evidence', 'explanation', 'findingType', 'severity', 'suggestion', 'title'];

// Compares a finding with the expected fields; a number in `expected.confidence`
// is compared to 1e-9.
function assertFinding(actual, expected, label) {
  assert.notEqual(actual, null, label);
  assert.deepEqual(Object.keys(actual), FINDING_KEYS, label);
  for (const [key, value] of Object.entries(expected)) {
    if (key === 'confidence' && typeof value === 'number') {
      assert.ok(Math.abs(actual.confidence - value) < 1e-9, `${label}: confidence ${actual.confidence}`);
    } else {
      assert.deepEqual(actual[key], value, `${label}: ${key}`);
    }
  }
}

function runCases(fn, cases) {
  for (const { args, expected } of cases) {
    const label = `${fn.name}(${args.map((a) => JSON.stringify(a)).join(', ')})`;
    const actual = fn(...args);
    if (expected === null) assert.equal(actual, null, label);
    else assertFinding(actual, expected, label);
  }
}

const SUBSTRATE_FUNCTIONS = [
  'explainPacing', 'explainTension', 'wordFrequencies', 'explainToneShift', 'explainWhiteRoom',
  'explainReadability', 'trainAndSimilarity', 'explainShowDontTell', 'trainAndFindNearest',
  'computeSceneConfidence', 'computeFindingConfidence', 'wordFrequenciesFromWords',
  'computeReadabilityConfidence',
];

test('the 13 functions are attached in registration order', () => {
  const substrateNames = new Set(SUBSTRATE_FUNCTIONS);
  assert.deepEqual(Object.keys(plotglass).filter((name) => substrateNames.has(name)), SUBSTRATE_FUNCTIONS);
});

test('explainPacing: long sentences, talking heads, nothing otherwise', () => {
  const longSuggestion = 'Break long sentences into shorter ones, especially during high-tension moments.';
  runCases(plotglass.explainPacing, [
    {
      args: [30.5, 1, false, 0],
      expected: {
        findingType: 'pacing',
        severity: 'suggestion',
        title: 'Scene 1 has very long sentences',
        explanation: "Scene 1 averages 30 words per sentence. Long sentences slow the reading pace and can lose the reader's attention. This works for contemplative scenes but not action sequences.",
        evidence: 'Average sentence length: 30.5 words',
        suggestion: longSuggestion,
        confidence: 0.65,
      },
    },
    { args: [35, 3, false, 0.2], expected: { title: 'Scene 3 has very long sentences', evidence: 'Average sentence length: 35.0 words', confidence: 1 } },
    { args: [45, 3, true, 0.9], expected: { title: 'Scene 3 has very long sentences', confidence: 1 } },
    {
      args: [12, 4, true, 0.855],
      expected: {
        findingType: 'pacing',
        severity: 'suggestion',
        title: 'Scene 4 is a talking-head scene',
        explanation: 'Scene 4 is 86% dialogue with minimal action. Consider grounding the conversation in physical setting and character movement.',
        evidence: 'Dialogue ratio: 86%',
        suggestion: 'Add beats of physical action, setting detail, or internal thought between dialogue lines.',
        confidence: 0.855,
      },
    },
    { args: [12, 4, true, 1.2], expected: { evidence: 'Dialogue ratio: 120%', confidence: 1 } },
    { args: [12, 4, true, -0.3], expected: { evidence: 'Dialogue ratio: 0%', confidence: 0 } },
    // A NaN ratio shows 0% and its confidence, still NaN, reaches JS as null.
    { args: [12, 4, true, NaN], expected: { evidence: 'Dialogue ratio: 0%', confidence: null } },
    { args: [30, 1, false, 0], expected: null },
    { args: [12, 3, false, 0.9], expected: null },
    { args: [NaN, 3, false, 0.9], expected: null },
  ]);
});

test('explainTension: flat runs, sharp drops, a missing peak', () => {
  runCases(plotglass.explainTension, [
    {
      args: [0.4, 0.4, 9, 3, 7, 20, 0.9],
      expected: {
        findingType: 'tension',
        severity: 'warning',
        title: 'Flat tension for 3 consecutive scenes',
        explanation: 'Tension has been flat for 3 consecutive scenes (scenes 7-9). Readers need tension variation to stay engaged. Consider introducing a complication, revelation, or time pressure.',
        evidence: 'Tension level ~0.40 across scenes 7-9',
        suggestion: 'Introduce a new obstacle, reveal information, or raise the stakes.',
        confidence: 0.8,
      },
    },
    { args: [0.1, 0.9, 12, 6, 7, 20, 0.9], expected: { title: 'Flat tension for 6 consecutive scenes', confidence: 1 } },
    // 0.5 - 0.2 is exactly 0.3 in binary floating point: not a sharp drop.
    { args: [0.2, 0.5, 5, 0, 0, 0, 0.9], expected: null },
    {
      args: [0.5, 0.9, 5, 2, 0, 0, 0.9],
      expected: {
        severity: 'info',
        title: 'Sharp tension drop at scene 5',
        explanation: 'Tension drops from 0.90 to 0.50 at scene 5. If this is intentional (breather after climax), ensure the next scene rebuilds momentum.',
        evidence: 'Tension: 0.90 -> 0.50 (drop of 0.40)',
        suggestion: 'If this drop is unintentional, add a subplot thread or lingering threat to maintain engagement.',
        confidence: 0.9,
      },
    },
    { args: [-5, 0, 5, 0, 0, 0, 0.9], expected: null },
    {
      args: [0.5, 0.5, 3, 0, 0, 20, 0.5],
      expected: {
        severity: 'concern',
        title: 'No significant tension peak',
        explanation: "The manuscript hasn't reached a significant tension peak. Most successful novels peak between 75-90% of the way through (scenes 15-18).",
        evidence: 'Maximum tension: 0.50 across 20 scenes',
        suggestion: 'Build toward a climactic confrontation or revelation in the final quarter.',
        confidence: 0.5,
      },
    },
    // 2 × 0.75 = 1.5 and 2 × 0.9 = 1.8 both round up.
    { args: [0.5, 0.5, 3, 0, 0, 2, 0.1], expected: { explanation: "The manuscript hasn't reached a significant tension peak. Most successful novels peak between 75-90% of the way through (scenes 2-2).", confidence: 0.9 } },
    { args: [0.5, 0.5, 3, 0, 0, 0, 0.1], expected: null },
    { args: [0.5, 0.5, 3, 0, 0, 20, NaN], expected: null },
  ]);
});

test('explainToneShift: any change of tone, a concern in tense genres', () => {
  const concern = {
    findingType: 'tone_shift',
    severity: 'concern',
    title: 'Abrupt tonal shift at scene 2',
    explanation: 'Sudden shift from calm to tense at scene 2. In thrillers, tonal shifts should be gradual or motivated by a plot event.',
    evidence: 'Tone: calm -> tense at scene 2',
    suggestion: 'Bridge the tonal change with a transitional beat or motivating event.',
    confidence: 0.7,
  };
  const info = {
    findingType: 'tone_shift',
    severity: 'info',
    title: 'Tonal shift at scene 2',
    explanation: 'Tonal shift from calm to tense at scene 2. This may be an effective contrast if intentional.',
    evidence: 'Tone: calm -> tense at scene 2',
    suggestion: 'Verify the shift serves the narrative arc; unintentional shifts can jar the reader.',
    confidence: 0.5,
  };
  runCases(plotglass.explainToneShift, [
    { args: ['calm', 'tense', 2, 'Thriller'], expected: concern },
    { args: ['calm', 'tense', 2, 'HORROR'], expected: concern },
    { args: ['calm', 'tense', 2, 'thrillers'], expected: info },
    { args: ['calm', 'tense', 2, ''], expected: info },
    { args: ['calm', 'Calm', 2, 'mystery'], expected: { severity: 'concern', evidence: 'Tone: calm -> Calm at scene 2' } },
    { args: ['calm', 'calm', 2, 'mystery'], expected: null },
  ]);
});

test('explainWhiteRoom: fewer than 3 sensory words per 1000', () => {
  runCases(plotglass.explainWhiteRoom, [
    {
      args: [1, 2, 1000],
      expected: {
        findingType: 'white_room',
        severity: 'suggestion',
        title: 'Scene 1 lacks sensory grounding',
        explanation: 'Scene 1 has only 2 sensory details in 1000 words. Readers need physical grounding to feel present. Add sight, sound, smell, touch, or taste details.',
        evidence: '2 sensory words in 1000 words (2.0 per 1000 words)',
        suggestion: 'Weave in at least two senses per scene; smell and touch are especially immersive.',
        confidence: 0.6,
      },
    },
    { args: [1, 0, 100], expected: { confidence: 0.8 } },
    // -1 arrives as the largest unsigned 32-bit number.
    { args: [1, 0, -1], expected: { evidence: '0 sensory words in 4294967295 words (0.0 per 1000 words)' } },
    { args: [1, 3, 1000], expected: null },
    { args: [1, 0, 0], expected: null },
  ]);
});

test('explainReadability: grade above or below the target range', () => {
  runCases(plotglass.explainReadability, [
    {
      args: [9, 5, 8, 'romance'],
      expected: {
        findingType: 'readability',
        severity: 'suggestion',
        title: 'Prose complexity above target range',
        explanation: 'Your prose reads at a grade 9.0 level, which is above the typical range for romance (5-8). Readers of romance expect more accessible language. Consider shortening sentences and using simpler vocabulary in exposition.',
        evidence: 'FKGL score: 9.0 (target: 5-8)',
        suggestion: 'Shorten sentences and replace multisyllabic words in exposition passages.',
        confidence: 1 / 3 + 0.5,
      },
    },
    {
      args: [3.45, 4.5, 8.5, 'literary'],
      expected: {
        severity: 'info',
        title: 'Prose complexity below target range',
        explanation: 'Your prose reads at a grade 3.5 level, which is below typical for literary. This may feel too simple for your audience.',
        // 4.5 and 8.5 are exact halves: they go to the even neighbour.
        evidence: 'FKGL score: 3.5 (target: 4-8)',
        suggestion: 'Consider varying sentence length and using more precise vocabulary.',
        confidence: 0.85,
      },
    },
    { args: [10, 5, 8, 'romance'], expected: { confidence: 1 } },
    { args: [8, 5, 8, 'romance'], expected: null },
    { args: [5, 5, 8, 'romance'], expected: null },
    { args: [NaN, 5, 8, 'romance'], expected: null },
  ]);
});

test('explainShowDontTell: named patterns get their advice, any other name a generic finding', () => {
  runCases(plotglass.explainShowDontTell, [
    {
      args: ['filter_word', 'She could see the flames.'],
      expected: {
        findingType: 'show_dont_tell',
        severity: 'suggestion',
        title: 'Filter word creates narrative distance',
        evidence: 'She could see the flames.',
        suggestion: 'Remove the filter word and state the observation directly.',
        confidence: 0.8,
      },
    },
    { args: ['diluted_action', 'She started to run.'], expected: { title: 'Diluted action verb', confidence: 0.85 } },
    { args: ['narrative_distance', 'She felt angry.'], expected: { title: 'Telling instead of showing emotion', confidence: 0.75 } },
    {
      args: ['Filter_Word', 'x'],
      expected: {
        severity: 'info',
        title: "Show-don't-tell issue",
        explanation: "A 'Filter_Word' pattern was detected that may weaken the prose.",
        evidence: 'x',
        suggestion: 'Review this passage for opportunities to show rather than tell.',
        confidence: 0.5,
      },
    },
    { args: ['', ''], expected: { explanation: "A '' pattern was detected that may weaken the prose.", evidence: '' } },
  ]);
});

test('wordFrequencies counts content words, most frequent first, ties in byte order', () => {
  const cases = [
    { args: ["don't", 5], expected: [{ count: 1, word: 'don' }] },
    {
      args: ['The cat, the CAT and the dog. Dog? Bird 42 7 naïve NAÏVE well-known', 10],
      expected: [
        { count: 2, word: 'cat' }, { count: 2, word: 'dog' }, { count: 2, word: 'naïve' },
        { count: 1, word: '42' }, { count: 1, word: 'bird' }, { count: 1, word: 'known' },
      ],
    },
    { args: ['cat dog cat dog bird', 1], expected: [{ count: 2, word: 'cat' }] },
    { args: ['cat dog', 0], expected: [] },
    { args: ['', 5], expected: [] },
  ];
  for (const { args, expected } of cases) assert.deepEqual(plotglass.wordFrequencies(...args), expected, JSON.stringify(args));
  assert.deepEqual(Object.keys(plotglass.wordFrequencies('cats cats', 1)[0]), ['count', 'word']);
});

test('wordFrequenciesFromWords applies the same filters without splitting', () => {
  assert.deepEqual(
    plotglass.wordFrequenciesFromWords(['Hello world', 'hello world', 'x', 'the', "Don't", "can'", 'É'], 5),
    [{ count: 2, word: 'hello world' }, { count: 1, word: "can'" }],
  );
  assert.deepEqual(plotglass.wordFrequenciesFromWords([], 5), []);
});

test('computeSceneConfidence: word count factor and share of word characters', () => {
  const words = (n) => Array(n).fill('word').join(' ');
  const cases = [
    { args: ['', 7], expected: { dataQuality: 0, overall: 0, sceneId: 7, wordCountFactor: 0.3 } },
    { args: ['abcdefghij', 1], expected: { dataQuality: 1, overall: Math.sqrt(0.3), sceneId: 1, wordCountFactor: 0.3 } },
    { args: ['a b c d e f g h i j', 1], expected: { dataQuality: 10 / 19, wordCountFactor: 0.3 } },
    { args: ['... !! ?', 1], expected: { dataQuality: 0, overall: 0 } },
    // Characters count once but weigh their byte length: é is two bytes.
    { args: ['é', 1], expected: { dataQuality: 0.5 } },
    { args: [words(49), 1], expected: { wordCountFactor: 0.3 } },
    { args: [words(50), 1], expected: { wordCountFactor: 0.6 } },
    { args: [words(199) + '\u00a0\n ' + 'word', 1], expected: { wordCountFactor: 0.8 } },
    { args: [words(500), 1], expected: { wordCountFactor: 1 } },
  ];
  for (const { args, expected } of cases) {
    const actual = plotglass.computeSceneConfidence(...args);
    assert.deepEqual(Object.keys(actual), ['dataQuality', 'overall', 'sceneId', 'wordCountFactor']);
    for (const [key, value] of Object.entries(expected)) {
      assert.ok(Math.abs(actual[key] - value) < 1e-12, `${JSON.stringify(args).slice(0, 40)}: ${key} ${actual[key]}`);
    }
  }
});

test('computeFindingConfidence and computeReadabilityConfidence', () => {
  assert.ok(Math.abs(plotglass.computeFindingConfidence(3, 4, 0.5) - 0.675) < 1e-12);
  assert.equal(plotglass.computeFindingConfidence(5, 0, 0.9), 0);
  assert.ok(Math.abs(plotglass.computeFindingConfidence(8, 4, 1) - 1.7) < 1e-12);
  // A bare number: NaN and infinities pass through.
  assert.ok(Number.isNaN(plotglass.computeFindingConfidence(1, 2, NaN)));
  assert.equal(plotglass.computeFindingConfidence(1, 2, Infinity), Infinity);

  const readability = plotglass.computeReadabilityConfidence(50, 2);
  assert.deepEqual(Object.keys(readability), ['fkglConfidence', 'overall', 'sampleAdequacy']);
  for (const value of Object.values(readability)) assert.ok(Math.abs(value - 1 / 3) < 1e-12);
  assert.deepEqual(plotglass.computeReadabilityConfidence(250, 10), { fkglConfidence: 1, overall: 1, sampleAdequacy: 1 });
  assert.deepEqual(plotglass.computeReadabilityConfidence(0, 5), { fkglConfidence: 0, overall: 0, sampleAdequacy: 0 });
});

test('trainAndSimilarity and trainAndFindNearest over a small corpus', () => {
  const corpus = [
    'The harbour lights flickered over the water while fishermen mended their nets.',
    'Fishermen hauled nets from the water as harbour bells rang across the bay.',
    'In the orchard the apples ripened and bees hummed between the branches.',
    'Bees drifted through the orchard branches, heavy apples bending every bough.',
    'The harbour water lay still; fishermen and nets waited for the tide.',
  ];
  assert.equal(plotglass.trainAndSimilarity([], 'harbour', 'water'), 0);
  assert.equal(plotglass.trainAndSimilarity(corpus, 'unknown words only', 'nothing here'), 0);
  const self = plotglass.trainAndSimilarity(corpus, 'harbour fishermen', 'harbour fishermen');
  assert.ok(Math.abs(self - 1) < 1e-9, `self-similarity ${self}`);
  // Every word of these texts occurs once: no vocabulary.
  assert.equal(plotglass.trainAndSimilarity(['alpha beta', 'gamma delta'], 'alpha', 'alpha'), 0);

  const nearest = plotglass.trainAndFindNearest(corpus, 'Harbour', 1000);
  assert.ok(nearest.length > 3);
  for (const pair of nearest) {
    assert.ok(Array.isArray(pair) && pair.length === 2 && typeof pair[0] === 'string' && typeof pair[1] === 'number');
  }
  assert.ok(!nearest.some(([word]) => word === 'harbour'));
  for (let i = 1; i < nearest.length; i++) assert.ok(nearest[i - 1][1] >= nearest[i][1]);
  assert.deepEqual(plotglass.trainAndFindNearest(corpus, 'harbour', 2), nearest.slice(0, 2));
  assert.deepEqual(plotglass.trainAndFindNearest(corpus, 'harbour', 0), []);
  assert.deepEqual(plotglass.trainAndFindNearest(corpus, 'harbour.', 5), []);
  assert.deepEqual(plotglass.trainAndFindNearest(corpus, 'lights', 5), []);
  assert.deepEqual(plotglass.trainAndFindNearest([], 'harbour', 5), []);
});

test('arguments of the wrong kind throw before anything runs', () => {
  const cases = [
    [() => plotglass.wordFrequencies(5, 1), 'StringExpected'],
    [() => plotglass.wordFrequenciesFromWords(['a', 5], 1), 'StringExpected'],
    [() => plotglass.wordFrequenciesFromWords('abc', 1), 'ArrayExpected'],
    [() => plotglass.explainPacing(), 'NumberExpected'],
    [() => plotglass.explainPacing(12, 1), 'BooleanExpected'],
    [() => plotglass.explainPacing(12, 1, 1, 0.5), 'BooleanExpected'],
    [() => plotglass.explainReadability(9, 5, 8), 'StringExpected'],
    [() => plotglass.explainTension(0.1, 0.2, '3', 0, 0, 0, 0.9), 'NumberExpected'],
    [() => plotglass.trainAndFindNearest(['a'], 'a'), 'NumberExpected'],
    [() => plotglass.computeFindingConfidence(1, 2), 'NumberExpected'],
  ];
  for (const [call, code] of cases) assert.throws(call, (error) => error instanceof Error && error.code === code, String(call));
  // Extra arguments change nothing.
  assert.equal(plotglass.computeFindingConfidence(1, 0, 0.5, 'extra'), 0);
});
