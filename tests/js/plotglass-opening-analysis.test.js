'use strict';
// analyzeOpening seen from JS: the result's keys and null forms, the optional
// tension list and the argument failures.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

const KEYS = [
  'agentPerspective', 'backstoryRatio', 'charactersIntroduced', 'dialogueOnsetParagraph', 'engagementTrajectory',
  'firstLineFeedback', 'firstLineQuality', 'firstLineWordCount', 'firstParagraphQuality', 'genreAlignment',
  'hookScore', 'hookType', 'issues', 'paragraphWordCounts', 'promisesMade', 'readOnPrediction',
  'revisionSuggestion', 'strengths', 'voiceEstablishment', 'worldEstablished',
];

test('analyzeOpening: the empty opening, with and without a tension list', () => {
  for (const [tension, voice, readOn] of [
    [undefined, 0.5, 0.53125], [null, 0.5, 0.53125], [[], 0.5, 0.53125], [[0.3, 0.9], 0.6, 0.54625],
  ]) {
    const result = plotglass.analyzeOpening('', 'drama', tension);
    const label = `tension ${JSON.stringify(tension)}`;
    assert.deepEqual(Object.keys(result), KEYS, label);
    assert.equal(result.hookType, null, label);
    assert.equal(result.dialogueOnsetParagraph, null, label);
    assert.equal(result.hookScore, 0.2, label);
    assert.equal(result.genreAlignment, 0.375, label);
    assert.ok(Math.abs(result.voiceEstablishment - voice) < 1e-12, label);
    assert.ok(Math.abs(result.readOnPrediction - readOn) < 1e-12, label);
  }
  assert.equal(plotglass.analyzeOpening('', 'drama').issues.length, 2);
});

test('analyzeOpening: a hooked opening reaches JS with its names and counts', () => {
  const text = 'He ran, jumped, crashed, exploded, screamed and slammed the door.\n\n"Who is there?" Anna asked Bella quietly.';
  const result = plotglass.analyzeOpening(text, 'Thriller');
  assert.equal(result.hookType, 'Action');
  assert.equal(result.hookScore, 1);
  assert.equal(result.genreAlignment, 0.9);
  assert.equal(result.dialogueOnsetParagraph, 1);
  assert.deepEqual(result.paragraphWordCounts, [10, 7]);
  assert.deepEqual(result.promisesMade, ['A question to answer']);
  assert.equal(result.charactersIntroduced, 2);
});

test('analyzeOpening: arguments of the wrong kind throw', () => {
  assert.throws(() => plotglass.analyzeOpening(1, ''), { code: 'StringExpected' });
  assert.throws(() => plotglass.analyzeOpening('', undefined), { code: 'StringExpected' });
  assert.throws(() => plotglass.analyzeOpening('', '', 0.5), { code: 'ArrayExpected' });
  assert.throws(() => plotglass.analyzeOpening('', '', ['high']), { code: 'NumberExpected' });
});
