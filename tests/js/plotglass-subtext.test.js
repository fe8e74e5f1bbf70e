'use strict';
// analyzeSubtext seen from JS: one neutral summary per scene text, every other
// field present and empty, whatever the nine arguments hold.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { analyzeSubtext } = loadPlotglass();

const neutral = (scene) => ({ appropriateness: 1, averageDensity: 0, dominantType: null, instanceCount: 0, scene });
const EMPTY = {
  advice: [], characterPatterns: {}, craftNotes: [], genreCalibratedScore: 0, globalDensity: 0, instances: [],
  onTheNose: [], sceneSummaries: [], typeDistribution: {}, unresolvedSubtext: [],
};

test('three scene texts give three neutral summaries, parallel arrays of any lengths', () => {
  const result = analyzeSubtext(['"Fine," she said.', '', 'He left.'], [1, 2], ['a'], ['b', 'c'], [], ['x'], [3],
    ['y', 'z'], 'literary');
  assert.deepEqual(Object.keys(result), Object.keys(EMPTY));
  assert.deepEqual(result, { ...EMPTY, sceneSummaries: [neutral(0), neutral(1), neutral(2)] });
  assert.deepEqual(analyzeSubtext([], [], [], [], [], [], [], [], ''), EMPTY);
});

test('every argument is still converted, the first failure thrown', () => {
  assert.throws(() => analyzeSubtext(['a'], ['1'], [], [], [], [], [], [], ''), { code: 'NumberExpected' });
  assert.throws(() => analyzeSubtext(['a'], [], [], [], [], [], [], [], 5), { code: 'StringExpected' });
  assert.throws(() => analyzeSubtext(['a'], [], [], [], [], [], [], [7], 5), { code: 'StringExpected' });
  assert.throws(() => analyzeSubtext(['a'], [], [], [], [], [], []), { code: 'ArrayExpected' });
});
