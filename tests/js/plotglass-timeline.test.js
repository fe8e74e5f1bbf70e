'use strict';
// buildTimeline: one entry per document with the first time expression of
// its text.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { buildTimeline } = loadPlotglass();

const hintOf = (text) => buildTimeline([['d', text]])[0].timeHint;

test('one entry per document in input order, the writer fields left null', () => {
  assert.deepEqual(buildTimeline([]), []);
  const entries = buildTimeline([['ch1', 'It was March 3rd, 1850 when'], ['ch1', 'nothing dated here', 'extra']]);
  assert.deepEqual(Object.keys(entries[0]), ['chronologyKey', 'documentId', 'label', 'lane', 'notes', 'order', 'timeHint']);
  assert.deepEqual(entries, [
    { chronologyKey: null, documentId: 'ch1', label: null, lane: null, notes: null, order: 0, timeHint: 'March 3rd, 1850' },
    { chronologyKey: null, documentId: 'ch1', label: null, lane: null, notes: null, order: 1, timeHint: null },
  ]);
});

test('the first time expression, white space collapsed and case kept', () => {
  for (const [text, hint] of [
    ['in March 1850', 'March 1850'],
    ['the march to the sea', 'march'],
    ['She may come', null],
    ['May 5', 'May 5'],
    ['may 1999', 'may 1999'],
    ['At 10:30 sharp', '10:30'],
    ['at 10:30pm', null],
    ['On Tuesday in 1847', 'Tuesday'],
    ['March 123', 'March 12'],
    ['2024-05-01', '2024'],
    ['March\n   5', 'March 5'],
    ['DECEMBER 25TH,  1999', 'DECEMBER 25TH, 1999'],
    ['Marching in 12345 steps', null],
    ['Mayday on 14:05', '14:05'],
  ]) {
    assert.equal(hintOf(text), hint, JSON.stringify(text));
  }
});

test('documents are [id, text] pairs of strings', () => {
  assert.throws(() => buildTimeline([['only id']]), { code: 'InvalidArg', message: 'Array length < 2' });
  assert.throws(() => buildTimeline([['id', 5]]), { code: 'StringExpected' });
  assert.throws(() => buildTimeline('text'), { code: 'ArrayExpected' });
});
