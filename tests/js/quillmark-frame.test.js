'use strict';
// The frame every libquillmark_node function shares: the text argument, the
// options object read field by field, and how failures reach JS.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadQuillmark } = require('./addons');
const { throwsWith } = require('./quillmark-helpers');

const quill = loadQuillmark();

test('exports hold exactly the eight functions, in registration order', () => {
  assert.deepEqual(Object.keys(quill), [
    'report', 'checkStyle', 'findEchoes', 'sectionArc', 'findRepeats', 'analyzeRhythm', 'analyzeDialogue',
    'sentenceStarters',
  ]);
  for (const fn of Object.values(quill)) assert.equal(typeof fn, 'function');
});

test('a text that is not a string fails with StringExpected, whatever the function', () => {
  for (const name of Object.keys(quill)) {
    for (const args of [[], [42], [null], [undefined, {}], [['a']]]) {
      throwsWith(() => quill[name](...args), 'StringExpected', /native string/);
    }
  }
});

test('describing the received value never raises a new error', () => {
  const cyclic = {};
  cyclic.self = cyclic;
  for (const [value, description] of [
    [cyclic, /`Object`/],
    [{ big: 1n }, /`Object`/],
    [10n, /`Unknown`/],
    [{ toJSON() { throw new Error('no'); } }, /`Object`/],
    [{ a: 1 }, /`Object \{"a":1\}`/],
    [true, /`Boolean true`/],
    [function named() {}, /`Function named`/],
  ]) {
    throwsWith(() => quill.checkStyle(value), 'StringExpected', description);
  }
});

test('the text is read whole: U+0000 and what follows it are kept', () => {
  const result = quill.checkStyle('He ran.\u0000 She walked quickly.');
  assert.equal(result.findings.length, 1);
  assert.equal(result.findings[0].message, 'quickly');
});

test('absent options: none, undefined, null, primitives and empty objects give the defaults', () => {
  const text = 'She really walked quickly, you know.';
  const expected = quill.checkStyle(text);
  for (const options of [undefined, null, 7, 'plain', true, {}, { format: undefined, tics: undefined }]) {
    assert.deepEqual(quill.checkStyle(text, options), expected, `options ${String(options)}`);
  }
  assert.deepEqual(quill.checkStyle(text, undefined, 'extra', 1), expected, 'arguments after the options are ignored');
});

test('option fields that fail their conversion name the record and the field', () => {
  for (const [options, code, message] of [
    [{ format: null }, 'StringExpected', /`Null` into a native string on StyleOptions\.format$/],
    [{ format: 3 }, 'StringExpected', /`Number 3`.* on StyleOptions\.format$/],
    [{ tics: 'x' }, 'ArrayExpected', 'Failed to get Array length on StyleOptions.tics'],
    [{ tics: null }, 'ArrayExpected', 'Failed to get Array length on StyleOptions.tics'],
    [{ tics: ['ok', 2] }, 'StringExpected', /`Number 2`.* on StyleOptions\.tics$/],
    [{ format: 1, tics: 'x' }, 'StringExpected', / on StyleOptions\.format$/],
  ]) {
    throwsWith(() => quill.checkStyle('x', options), code, message);
  }
});

test('an unknown format fails with the parser message', () => {
  for (const format of ['Markdown', 'poetry', '', ' plain']) {
    throwsWith(() => quill.checkStyle('x', { format }), 'GenericFailure',
      `unknown format "${format}": expected "markdown", "plain", or "fountain"`);
  }
  // A long one is quoted by its first 80 bytes, cut before a character that would pass them.
  throwsWith(() => quill.checkStyle('x', { format: `a${'\u00e9'.repeat(5 * 1024 * 1024)}` }), 'GenericFailure',
    `unknown format "a${'\u00e9'.repeat(39)}...": expected "markdown", "plain", or "fountain"`);
});

test('an exception thrown while options are read reaches JS unchanged', () => {
  const thrown = new RangeError('from the getter');
  const options = { get format() { throw thrown; } };
  assert.throws(() => quill.checkStyle('x', options), (error) => error === thrown);
  const proxy = new Proxy({}, { get() { throw thrown; } });
  assert.throws(() => quill.checkStyle('x', proxy), (error) => error === thrown);
});
