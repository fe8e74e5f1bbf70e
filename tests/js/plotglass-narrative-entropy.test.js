'use strict';
// computeNarrativeEntropy seen from JS: the result's keys, the enumeration and
// pair forms, and the argument failures.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

const KEYS = [
  'cdqEntropyCurve', 'complexityCurve', 'entropyCurve', 'entropyRateCurve', 'overallPacingAssessment',
  'pacingDiagnosis', 'pacingFeedback', 'pacingScore', 'questions', 'redundantScenes', 'subplotIntegration',
];

test('computeNarrativeEntropy: no scene texts', () => {
  const result = plotglass.computeNarrativeEntropy([], [['pride', 1]], 'unread', 'romance', [['Ann', 'rise']]);
  assert.deepEqual(result, {
    cdqEntropyCurve: [], complexityCurve: [], entropyCurve: [], entropyRateCurve: [], overallPacingAssessment: '',
    pacingDiagnosis: 'wellPaced', pacingFeedback: [], pacingScore: 1, questions: [], redundantScenes: [],
    subplotIntegration: 0,
  });
  assert.deepEqual(Object.keys(result), KEYS);
});

test('computeNarrativeEntropy: questions, threads and curves', () => {
  const themes = [['duty', 0.3], ['pride', 0.9], ['love', 0.9]];
  const arcs = [['Ann', 'rise'], ['Ben', 'fall'], ['Cat', 'turn']];
  const result = plotglass.computeNarrativeEntropy(['one', 'two', 'three'], themes, '', 'Saga', arcs);
  assert.deepEqual(Object.keys(result), KEYS);
  assert.deepEqual(result.questions.map(({ thread }) => thread), [
    'MainPlot', { Subplot: 'pride' }, { Subplot: 'love' }, { CharacterArc: 'Ann' }, { CharacterArc: 'Ben' },
    { CharacterArc: 'Cat' }, { Relationship: ['Ann', 'Ben'] }, { Relationship: ['Ben', 'Cat'] },
  ]);
  assert.deepEqual(result.questions[0], {
    id: 0,
    introducedAt: 0,
    isCdq: true,
    outcomes: [
      { description: 'Character achieves love', probability: 0.5, realized: false },
      { description: 'Character fails to achieve love', probability: 0.3, realized: false },
      { description: 'Transformation occurs unexpectedly', probability: 0.2, realized: false },
    ],
    question: 'Will the character achieve love?',
    resolvedAt: null,
    thread: 'MainPlot',
  });
  assert.deepEqual(result.questions.map(({ introducedAt }) => introducedAt), [0, 1, 2, 0, 0, 0, 0, 0]);
  assert.deepEqual(result.cdqEntropyCurve, [0.5, 0.5, 0.5]);
  assert.deepEqual(result.entropyRateCurve, [0, 0, 0]);
  assert.deepEqual(result.complexityCurve, [0.5, 1, 1.5]);
  assert.deepEqual(result.entropyCurve[1], {
    compositeEntropy: 0.5, conditionalEntropies: [], entropyAcceleration: 0, entropyRate: 0, informationGain: 0.5,
    perQuestionEntropy: [], scene: 1,
  });
  assert.equal(result.overallPacingAssessment, 'Pacing analysis unavailable: the semantic model is not loaded.');
});

test('computeNarrativeEntropy: arguments of the wrong kind throw', () => {
  assert.throws(() => plotglass.computeNarrativeEntropy([], [['love']], '', '', []), {
    code: 'InvalidArg', message: 'Array length < 2',
  });
  assert.throws(() => plotglass.computeNarrativeEntropy([], [], undefined, '', []), { code: 'StringExpected' });
  assert.throws(() => plotglass.computeNarrativeEntropy([], [], '', '', [['Ann', 3]]), { code: 'StringExpected' });
});
