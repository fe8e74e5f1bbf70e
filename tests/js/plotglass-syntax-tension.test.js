'use strict';
// The suspense score of a scene and the summary of many, seen from JS.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

const ZEROS = {
  avgSentenceLength: 0, burstCount: 0, dialogueShiftScore: 0, exclamationDensity: 0, lengthVariation: 0,
  paragraphBurstScore: 0, questionDensity: 0, score: 0, sentenceCount: 0, suspenseKeywordScore: 0,
};

test('analyzeSyntaxTension: all zeros for blank text', () => {
  assert.deepEqual(plotglass.analyzeSyntaxTension(''), ZEROS);
  assert.deepEqual(Object.keys(plotglass.analyzeSyntaxTension('Go.')), Object.keys(ZEROS));  // byte order
  assert.deepEqual(plotglass.analyzeSyntaxTension('  \n '), ZEROS);
});

test('analyzeSyntaxTension: a run of short sentences', () => {
  assert.deepEqual(plotglass.analyzeSyntaxTension('Run. Hide. Wait. Listen. Breathe.'),
    { ...ZEROS, avgSentenceLength: 1, burstCount: 3, score: 2.54, sentenceCount: 5 });
});

test('analyzeSyntaxTension: dialogue shifts, questions and suspense words', () => {
  const result = plotglass.analyzeSyntaxTension('Who is there?\nSilence... She froze.\n"Answer me!"');
  assert.equal(result.dialogueShiftScore, 0.75);  // narration, narration, dialogue: 1.5 * 1 / 2
  assert.equal(result.sentenceCount, 4);
  assert.equal(result.questionDensity, 0.25);
  assert.equal(result.exclamationDensity, 0);  // the closing quote is the last character
  assert.equal(result.suspenseKeywordScore, 1);  // "Silence..." and "froze." among 8 words
  assert.equal(plotglass.analyzeSyntaxTension('"Go."\nShe went.\n\u201CNow.\u201D').dialogueShiftScore, 1);
  assert.equal(plotglass.analyzeSyntaxTension('"Go."\nShe went.').dialogueShiftScore, 0);
});

test('getTensionMetrics: maximum, average and style', () => {
  assert.deepEqual(plotglass.getTensionMetrics([2, 4]),
    { averageSuspenseScore: 3, maxSuspenseScore: 4, pacingStyle: 'direct' });
  assert.equal(plotglass.getTensionMetrics([6]).pacingStyle, 'periodic');
  assert.equal(plotglass.getTensionMetrics([3, 3.5]).pacingStyle, 'balanced');
  assert.deepEqual(plotglass.getTensionMetrics([]),
    { averageSuspenseScore: 0, maxSuspenseScore: 0, pacingStyle: 'direct' });
  assert.deepEqual(plotglass.getTensionMetrics([NaN, 2]),
    { averageSuspenseScore: null, maxSuspenseScore: 2, pacingStyle: 'direct' });
  assert.throws(() => plotglass.getTensionMetrics(['4']), { code: 'NumberExpected' });
  assert.throws(() => plotglass.getTensionMetrics(4), { code: 'ArrayExpected' });
});
