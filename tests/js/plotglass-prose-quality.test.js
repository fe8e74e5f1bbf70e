'use strict';
// collectProseExamples seen from JS: the record's keys, the scene index, a
// long snippet cut on a character boundary, and the argument failures.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

test('collectProseExamples: records in key order, indexed by scene', () => {
  const examples = plotglass.collectProseExamples(['Nothing here.', 'She quickly, quietly and calmly left early.']);
  assert.deepEqual(examples, [{
    issueType: 'adverb_cluster',
    sceneId: 1,
    snippet: 'She quickly, quietly and calmly left early.',
    suggestion: 'Found 3 adverbs (quickly, quietly, calmly). Consider removing some.',
  }]);
  assert.deepEqual(Object.keys(examples[0]), ['issueType', 'sceneId', 'snippet', 'suggestion']);
  assert.deepEqual(plotglass.collectProseExamples([]), []);
});

test('collectProseExamples: a long sentence is cut at 120 bytes without splitting a character', () => {
  const sentence = `${'\u00e9'.repeat(70)} ${Array(50).fill('a').join(' ')}.`;
  const [example] = plotglass.collectProseExamples([sentence]);
  assert.equal(example.issueType, 'overlong_sentence');
  assert.equal(example.snippet, `${'\u00e9'.repeat(60)}...`);
});

test('collectProseExamples: argument failures', () => {
  assert.throws(() => plotglass.collectProseExamples(), { code: 'ArrayExpected' });
  assert.throws(() => plotglass.collectProseExamples('one scene'), { code: 'ArrayExpected' });
  assert.throws(() => plotglass.collectProseExamples(['ok', 3]), { code: 'StringExpected' });
});
