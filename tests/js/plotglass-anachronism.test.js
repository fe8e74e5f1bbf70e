'use strict';
// analyzeScene: words, phrases, slang and modern concepts that came into use
// more than 20 years after the story's year.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { analyzeScene } = loadPlotglass();

const found = (words, target) => analyzeScene(words, target, 0).map(({ word, introducedYear }) => [word, introducedYear]);

test('items carry the call target and scene id, keys in byte order', () => {
  assert.deepEqual(analyzeScene(['Internet'], 1970, 3), [
    { introducedYear: 1991, sceneId: 3, targetYear: 1970, word: 'Internet' },
  ]);
  assert.deepEqual(analyzeScene(['Internet'], 1975, 3), []);
  assert.deepEqual(analyzeScene(['Internet', 'democracy'], 0, 3), []);
  assert.deepEqual(analyzeScene([], -500, 3), []);
});

test('each table by its own rule', () => {
  for (const [words, target, expected] of [
    [['radar'], 1900, [['radar', 1935], ['radar', 1935]]],
    [['Democracy', 'capitalism'], 1400, [['capitalism', 1850], ['Democracy (modern democratic concept)', 1500]]],
    [['university'], 1490, [['university (university institution)', 1500]]],
    [['university'], 1500, []],
    [['ice', 'cream'], 1700, [['ice cream', 1744]]],
    [['ice', 'cream'], 1724, []],
    [['typewriters', 'emails'], 1800, [['typewriter', 1868]]],
    [['price', 'creamy'], 1700, [['ice cream', 1744]]],
    [['email', 'Email', 'EMAIL'], 1900, [['email', 1972], ['Email', 1972], ['EMAIL', 1972]]],
    [['Cool', 'cool', 'COOL'], 1900, [['Cool', 1933]]],
    [['musket', 'parliament', 'cool.'], -50, [['musket', 1499], ['parliament (parliamentary government)', 1500]]],
  ]) {
    assert.deepEqual(found(words, target), expected, `${JSON.stringify(words)} at ${target}`);
  }
});

test('phrases, then words, then slang, then concepts', () => {
  assert.deepEqual(found(['Hip', 'sushi', 'fast', 'food', 'Republic'], 1000), [
    ['fast food', 1951], ['sushi', 1820], ['Hip', 1904], ['Republic (republican government)', 1500],
  ]);
});

test('arguments: words, a signed year, an unsigned scene id', () => {
  assert.deepEqual(analyzeScene(['email'], -1, -1), [{ introducedYear: 1972, sceneId: 4294967295, targetYear: -1, word: 'email' }]);
  assert.equal(analyzeScene(['email'], 1951.9, 0)[0].targetYear, 1951);
  assert.throws(() => analyzeScene(['email'], '1900', 0), { code: 'NumberExpected' });
  assert.throws(() => analyzeScene([1], 1900, 0), { code: 'StringExpected' });
  assert.throws(() => analyzeScene(['email'], 1900), { code: 'NumberExpected' });
});
