'use strict';
// Scene pacing, its roll-up and information density, seen from JS.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

const throwsWith = (fn, code, message) =>
  assert.throws(fn, (error) => {
    assert.equal(error.code, code);
    assert.match(error.message, message);
    return true;
  });

function sceneRecord(fields) {
  return {
    sceneId: 0, dialogueRatio: 0, isTalkingHead: false, velocity: 15, wordCount: 300,
    entityDensity: 0, nounDensity: 0, informationNovelty: 0, actionDensity: 0, ...fields,
  };
}

test('analyzePacing: ratio, talking head and velocity, keys in byte order', () => {
  assert.deepEqual(plotglass.analyzePacing(1, 520, 600, 20), {
    actionDensity: 0, dialogueRatio: 0.8666666666666667, entityDensity: 0, informationNovelty: 0,
    isTalkingHead: true, nounDensity: 0, sceneId: 1, velocity: 30, wordCount: 600,
  });
  assert.deepEqual(Object.keys(plotglass.analyzePacing(1, 520, 600, 20)), [
    'actionDensity', 'dialogueRatio', 'entityDensity', 'informationNovelty', 'isTalkingHead', 'nounDensity',
    'sceneId', 'velocity', 'wordCount',
  ]);
  assert.equal(plotglass.analyzePacing(1, 500, 500, 20).isTalkingHead, false);
  assert.equal(plotglass.analyzePacing(2, 0, 0, 0).dialogueRatio, 0);
  assert.equal(plotglass.analyzePacing(-1, 0, 10, 1).sceneId, 4294967295);
  throwsWith(() => plotglass.analyzePacing(1, 2, 3), 'NumberExpected', /unsigned 32-bit/);
});

test('aggregatePacing: null for no scenes, steady for one', () => {
  assert.equal(plotglass.aggregatePacing([]), null);
  const one = plotglass.aggregatePacing([sceneRecord({ sceneId: 4, velocity: 18.456, dialogueRatio: 0.12345 })]);
  assert.deepEqual(Object.keys(one), [
    'averageDialogueRatio', 'averageVelocity', 'avgActionDensity', 'avgEntityDensity', 'fastScenes', 'pacingTrend',
    'perSceneActionDensity', 'perSceneAssessment', 'perSceneDialogueRatio', 'perSceneEntityDensity', 'perSceneLabel',
    'perSceneNovelty', 'perSceneVelocity', 'slowScenes', 'talkingHeadScenes', 'thsCount', 'velocityVariance',
  ]);
  assert.equal(one.pacingTrend, 'steady');
  assert.equal(one.velocityVariance, 0);
  assert.deepEqual(one.perSceneVelocity, [18.46]);
  assert.equal(one.averageDialogueRatio, 0.1235);
  assert.deepEqual(one.perSceneAssessment, ['Balanced pace, avg 18 words/sentence']);
});

test('aggregatePacing: trend, spread, labels and scene lists', () => {
  const slowing = plotglass.aggregatePacing([10, 10, 20, 20].map((velocity, sceneId) =>
    sceneRecord({ sceneId, velocity, isTalkingHead: sceneId === 3 })));
  assert.equal(slowing.pacingTrend, 'decelerating');
  assert.equal(slowing.velocityVariance, 5);
  assert.deepEqual(slowing.perSceneLabel, ['fast', 'fast', 'good', 'good']);
  assert.equal(slowing.perSceneAssessment[0], 'Fast pace, avg 10 words/sentence; punchy, urgent feel');
  assert.equal(slowing.perSceneAssessment[3], 'Balanced pace, avg 20 words/sentence; dialogue-heavy with minimal action');
  assert.deepEqual([slowing.talkingHeadScenes, slowing.thsCount, slowing.fastScenes], [[3], 1, [0, 1]]);

  const quickening = plotglass.aggregatePacing([20, 10].map((velocity, sceneId) => sceneRecord({ sceneId, velocity })));
  assert.equal(quickening.pacingTrend, 'accelerating');

  const bounds = plotglass.aggregatePacing([12, 30, 35, 35.5, NaN].map((velocity, sceneId) =>
    sceneRecord({ sceneId, velocity })));
  assert.deepEqual(bounds.perSceneLabel, ['good', 'slow', 'slow', 'very_slow', 'very_slow']);
  assert.deepEqual([bounds.fastScenes, bounds.slowScenes], [[], [2, 3]]);
  assert.equal(bounds.averageVelocity, null);  // a NaN velocity makes the means NaN, which reach JS as null
});

test('aggregatePacing: every field of PacingMetricsInput is required and typed', () => {
  const { velocity, ...withoutVelocity } = sceneRecord({});
  throwsWith(() => plotglass.aggregatePacing([withoutVelocity]), 'InvalidArg', /^Missing field `velocity`$/);
  throwsWith(() => plotglass.aggregatePacing([sceneRecord({ isTalkingHead: 1 })]), 'BooleanExpected',
    / on PacingMetricsInput\.isTalkingHead$/);
  throwsWith(() => plotglass.aggregatePacing([sceneRecord({ sceneId: 'one' })]), 'NumberExpected',
    / on PacingMetricsInput\.sceneId$/);
  throwsWith(() => plotglass.aggregatePacing([sceneRecord({ actionDensity: undefined })]), 'InvalidArg',
    /^Missing field `actionDensity`$/);
});

test('analyzeSceneInfoDensity: densities, nouns and the seen set carried on', () => {
  const text = 'The Captain ran. Then Mara grabbed the rope, and Jonas fled.';
  const first = plotglass.analyzeSceneInfoDensity(text, []);
  assert.deepEqual(first, {
    actionDensity: 27.27, entityDensity: 27.27, newNounCount: 3, nounDensity: 27.27,
    seenNouns: ['fled', 'grabbed', 'rope'], totalNounCount: 3,
  });
  assert.deepEqual(Object.keys(first),
    ['actionDensity', 'entityDensity', 'newNounCount', 'nounDensity', 'seenNouns', 'totalNounCount']);
  const again = plotglass.analyzeSceneInfoDensity(text, ['rope', 'rope', 'Zebra', 'apple']);
  assert.equal(again.newNounCount, 2);
  assert.equal(again.totalNounCount, 3);
  assert.deepEqual(again.seenNouns, ['Zebra', 'apple', 'fled', 'grabbed', 'rope']);
  for (const blank of ['', '  \n ']) {
    assert.deepEqual(plotglass.analyzeSceneInfoDensity(blank, ['b', 'a']), {
      actionDensity: 0, entityDensity: 0, newNounCount: 0, nounDensity: 0, seenNouns: ['a', 'b'], totalNounCount: 0,
    });
  }
  throwsWith(() => plotglass.analyzeSceneInfoDensity(text, [1]), 'StringExpected', /string/);
});
