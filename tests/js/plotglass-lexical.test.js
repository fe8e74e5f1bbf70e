'use strict';
// reciprocalRankFusion seen from JS: fused [item, score] pairs, best first.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { reciprocalRankFusion } = loadPlotglass();

test('scores add up across rankings and repeats; limit keeps the best', () => {
  assert.deepEqual(reciprocalRankFusion([['a', 'b'], ['b', 'c']], 60, 10),
    [['b', 1 / 62 + 1 / 61], ['a', 1 / 61], ['c', 1 / 62]]);
  assert.deepEqual(reciprocalRankFusion([['a', 'b'], ['b', 'c']], 60, 2), [['b', 1 / 62 + 1 / 61], ['a', 1 / 61]]);
  assert.deepEqual(reciprocalRankFusion([['x', 'y', 'x']], 60, 10), [['x', 1 / 61 + 1 / 63], ['y', 1 / 62]]);
  const tied = reciprocalRankFusion([['x'], ['y']], 60, 10);
  assert.deepEqual(tied.map(([item]) => item).sort(), ['x', 'y']);
  assert.ok(tied.every(([, score]) => score === 1 / 61));
});

test('limits and empty rankings', () => {
  assert.deepEqual(reciprocalRankFusion([['a']], 60, 0), []);
  assert.deepEqual(reciprocalRankFusion([], 60, 10), []);
  assert.deepEqual(reciprocalRankFusion([[], []], 60, 10), []);
  assert.equal(reciprocalRankFusion([['a', 'b', 'c']], 60, -1).length, 3);
});

test('k 0 scores the first item 1; k -1 gives an infinite score, null in JS; NaN scores are null', () => {
  assert.deepEqual(reciprocalRankFusion([['a', 'b']], 0, 10), [['a', 1], ['b', 0.5]]);
  assert.deepEqual(reciprocalRankFusion([['a', 'b']], -1, 10), [['a', null], ['b', 1]]);
  const undefinedScores = reciprocalRankFusion([['a', 'b']], NaN, 10);
  assert.deepEqual(undefinedScores.map(([item]) => item).sort(), ['a', 'b']);
  assert.ok(undefinedScores.every(([, score]) => score === null));
});

test('argument failures', () => {
  assert.throws(() => reciprocalRankFusion([['a']], '60', 10), { code: 'NumberExpected' });
  assert.throws(() => reciprocalRankFusion(['a'], 60, 10), { code: 'ArrayExpected' });
  assert.throws(() => reciprocalRankFusion([['a']], 60), { code: 'NumberExpected' });
});
