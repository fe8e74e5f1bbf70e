'use strict';
// Themes seen from JS: keyword themes per scene and the course of each theme
// over the chapters.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

test('detectThemesSmart gives one map per token list, whatever the texts', () => {
  const maps = plotglass.detectThemesSmart(['one', 'two', 'three'], [['love', 'and', 'a', 'kiss'], ['the', 'escape']]);
  assert.equal(maps.length, 2);
  assert.deepEqual(Object.keys(maps[0]), ['love']);
  assert.ok(Math.abs(maps[0].love - (2 / 11 + 1) / 2) < 1e-12);
  assert.deepEqual(Object.keys(maps[1]), ['freedom', 'survival']);
  // Tokens are compared as given: the caller lowercases them.
  assert.deepEqual(plotglass.detectThemesSmart([], [['Love']]), [{}]);
  assert.throws(() => plotglass.detectThemesSmart('text', []), { code: 'ArrayExpected' });
});

test('analyzeResolution describes each theme over the acts and quarters, keys in byte order', () => {
  assert.deepEqual(plotglass.analyzeResolution([]), []);
  const [love] = plotglass.analyzeResolution([{ love: 0.5 }]);
  assert.deepEqual(love, {
    act1Presence: 0.5, act2Presence: 0, act3Presence: 0, chapterCurve: [0.5], consistency: 1, isResolved: false,
    momentum: -0.1667, momentumLabel: 'decreasing', peakChapter: 0, quartilePresence: [0.5, 0, 0, 0],
    status: 'unresolved', themeName: 'love',
  });
  assert.deepEqual(Object.keys(love), [
    'act1Presence', 'act2Presence', 'act3Presence', 'chapterCurve', 'consistency', 'isResolved', 'momentum',
    'momentumLabel', 'peakChapter', 'quartilePresence', 'status', 'themeName',
  ]);
  const [hope] = plotglass.analyzeResolution([{ hope: 0.1 }, { hope: 0.2 }, { hope: 0.3 }, { hope: 0.4 }]);
  assert.equal(hope.status, 'climactic');
  assert.equal(hope.consistency, 0.5528);
  assert.equal(hope.momentumLabel, 'increasing');
});

test('analyzeResolution keeps a NaN theme last with NaN measures as null, and ignores undefined scores', () => {
  const result = plotglass.analyzeResolution([{ war: NaN, hope: 0.6, fear: undefined }, { hope: 0.2, war: 0.9 }]);
  assert.deepEqual(result.map(({ themeName }) => themeName), ['hope', 'war']);
  assert.equal(result[1].consistency, null);
  assert.deepEqual(result[1].chapterCurve, [null, 0.9]);
  assert.equal(result[1].peakChapter, 1);
  assert.throws(() => plotglass.analyzeResolution([{ love: '0.5' }]), { code: 'NumberExpected' });
  assert.throws(() => plotglass.analyzeResolution({ love: 0.5 }), { code: 'ArrayExpected' });
});
