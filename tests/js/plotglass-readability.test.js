'use strict';
// Readability formulas seen from JS: exact figures, labels and key order.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

const KEYS = ['fkgl', 'gunningFog', 'smog', 'ari', 'colemanLiau', 'fleschEase', 'daleChall', 'sentenceCount',
  'wordCount', 'syllableCount', 'charCount', 'polysyllableCount', 'gradeLevels', 'readabilityVariance'];
const LEVEL_KEYS = ['fkgl', 'gunningFog', 'ari', 'colemanLiau', 'fleschEase', 'daleChall'];

test('computeReadability: the empty text', () => {
  const result = plotglass.computeReadability('');
  assert.deepEqual(Object.keys(result), KEYS);
  assert.deepEqual(Object.keys(result.gradeLevels), LEVEL_KEYS);
  assert.deepEqual(result, {
    fkgl: 0, gunningFog: 0, smog: 0, ari: 0, colemanLiau: 0, fleschEase: 0, daleChall: 0,
    sentenceCount: 0, wordCount: 0, syllableCount: 0, charCount: 0, polysyllableCount: 0,
    gradeLevels: {
      fkgl: 'Kindergarten', gunningFog: 'Kindergarten', ari: 'Kindergarten', colemanLiau: 'Kindergarten',
      fleschEase: 'Graduate level (very difficult)', daleChall: '4th grade or below (easy)',
    },
    readabilityVariance: 0,
  });
});

test('computeReadability: "The cat sat." with every figure and label', () => {
  assert.deepEqual(plotglass.computeReadability('The cat sat.'), {
    fkgl: -2.62, gunningFog: 1.2, smog: 0, ari: -5.8, colemanLiau: -8.03, fleschEase: 119.19, daleChall: 0.15,
    sentenceCount: 1, wordCount: 3, syllableCount: 3, charCount: 9, polysyllableCount: 0,
    gradeLevels: {
      fkgl: 'Kindergarten', gunningFog: '1st grade', ari: 'Kindergarten', colemanLiau: 'Kindergarten',
      fleschEase: '5th grade (very easy)', daleChall: '4th grade or below (easy)',
    },
    readabilityVariance: 0,
  });
});

test('computeReadability: SMOG from 30 sentences, apostrophes, paragraph variance', () => {
  assert.equal(plotglass.computeReadability('Go. '.repeat(29)).smog, 0);
  assert.equal(plotglass.computeReadability('Go. '.repeat(30)).smog, 3);
  assert.equal(plotglass.computeReadability("It isn't.").wordCount, 2);
  assert.equal(plotglass.computeReadability('It isn\u2019t.').wordCount, 3);
  const first = 'The cat sat.';
  const second = 'Extraordinary circumstances necessitate considerable deliberation.';
  const [a, b] = [first, second].map((text) => plotglass.computeReadability(text).fkgl);
  assert.equal(plotglass.computeReadability(`${first}\n\n${second}`).readabilityVariance,
    Math.round(((a - b) / 2) ** 2 * 100) / 100);
  assert.equal(plotglass.computeReadability(`${first}\n${second}`).readabilityVariance, 0);
  assert.throws(() => plotglass.computeReadability(null), { code: 'StringExpected' });
});

test('computeReadability: each ratio is taken before its coefficient scales it', () => {
  // 0.39 * (5 / 2) + 11.8 * (6 / 5) - 15.59 is -0.455 but for the last bits.
  const shortWords = plotglass.computeReadability('Go now. The baby ran.');
  assert.equal(shortWords.fkgl, -0.46);
  assert.equal(plotglass.computeReadability('Yes, in conjunction with his friend.').ari, 4.33);
});
