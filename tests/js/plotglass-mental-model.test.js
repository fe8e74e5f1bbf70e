'use strict';
// buildMentalModel: four string arrays checked, then the fixed neutral model.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { buildMentalModel } = loadPlotglass();

const throwsWith = (fn, code, message) =>
  assert.throws(fn, (error) => error.code === code && (message === undefined || error.message === message));

test('any four string arrays give the same neutral model, keys in byte order', () => {
  const model = buildMentalModel([], [], [], []);
  assert.deepEqual(Object.keys(model), [
    'archetypeDivergencePeaks', 'dramaticIronies', 'engagementDiagnosis', 'gapCurve', 'inferenceChains',
    'managementScore', 'narratorReliability', 'readerExperience', 'revelations', 'stasisZones', 'trajectory',
    'twists',
  ]);
  assert.deepEqual(Object.keys(model.narratorReliability), ['intentional', 'overallScore', 'unreliabilityEvidence']);
  assert.deepEqual(model, {
    archetypeDivergencePeaks: [],
    dramaticIronies: [],
    engagementDiagnosis: '',
    gapCurve: [],
    inferenceChains: [],
    managementScore: 0.5,
    narratorReliability: { intentional: false, overallScore: 1, unreliabilityEvidence: [] },
    readerExperience: [],
    revelations: [],
    stasisZones: [],
    trajectory: [],
    twists: [],
  });
  assert.deepEqual(buildMentalModel(['a'], ['b'], ['c'], ['d'], 'extra'), model);
});

test('the arrays are still checked, in order', () => {
  throwsWith(() => buildMentalModel(), 'ArrayExpected', 'Failed to get Array length');
  throwsWith(() => buildMentalModel([], [], []), 'ArrayExpected', 'Failed to get Array length');
  throwsWith(() => buildMentalModel([1], [], [], []), 'StringExpected');
  throwsWith(() => buildMentalModel([], 'x', [2], []), 'ArrayExpected');
});
