'use strict';
// Genre compliance of libplotglass seen from JS: the checklist a label picks,
// the judgement of each convention and the genres the manuscript also carries.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

// checkGenreCompliance with named observations; each defaults to false.
function check(label, { happy = false, solved = false, clock = false, survives = false, growth = false,
  world = false, words = 80000, score = 0.5, shape = 'flat' } = {}) {
  return plotglass.checkGenreCompliance(label, happy, solved, clock, survives, growth, world, words, score, shape);
}

const statusOf = (result, name) => result.conventions.find((convention) => convention.name === name).status;

test('a thriller with no observations: every status, the counts and the deviations', () => {
  const result = check('Thriller');
  assert.deepEqual(Object.keys(result), ['absentCount', 'conventions', 'deviations', 'genre', 'isGenreBlend',
    'presentCount', 'secondaryGenres', 'strengths']);
  assert.equal(result.genre, 'Thriller');
  assert.deepEqual(result.conventions.map(({ name, status }) => [name, status]), [
    ['Ticking Clock', 'NotMet'], ['High Stakes', 'PartiallyMet'], ['Protagonist in Danger', 'PartiallyMet'],
    ['Fast Pacing', 'NotMet'], ['Plot Twists', 'PartiallyMet'], ['Antagonist Presence', 'PartiallyMet'],
    ['Climactic Confrontation', 'PartiallyMet'], ['Protagonist Survives', 'Subverted'],
  ]);
  assert.deepEqual(result.conventions[0], {
    description: 'Time pressure drives urgency', evidence: 'Ticking Clock: Not detected', name: 'Ticking Clock',
    status: 'NotMet',
  });
  assert.equal(result.conventions[7].evidence, 'Protagonist Survives: Intentionally subverted');
  assert.equal(result.presentCount, 1);
  assert.equal(result.absentCount, 2);
  assert.deepEqual(result.strengths, []);
  assert.deepEqual(result.deviations, ['Missing: Ticking Clock', 'Missing: Fast Pacing']);
  assert.deepEqual(result.secondaryGenres, []);
  assert.equal(result.isGenreBlend, false);
});

test('horror with every observation true carries romance, thriller and mystery', () => {
  const result = check('horror', { happy: true, solved: true, clock: true, survives: true, growth: true,
    world: true, shape: 'rising' });
  assert.equal(statusOf(result, 'Threat Escalation'), 'Met');
  assert.deepEqual(result.strengths, ['Present: Threat Escalation']);
  assert.equal(result.conventions.filter(({ status }) => status === 'PartiallyMet').length, 6);
  assert.deepEqual(result.secondaryGenres, ['romance', 'thriller', 'mystery']);
  assert.equal(result.isGenreBlend, true);
  const solvedOnly = check('horror', { solved: true });
  assert.deepEqual(solvedOnly.secondaryGenres, ['mystery']);
  assert.equal(solvedOnly.isGenreBlend, false);
});

test('young adult fast pacing at its word-count boundaries', () => {
  const pacing = (words, shape) => statusOf(check('YA', { words, shape }), 'Fast Pacing');
  assert.equal(pacing(89999, 'rising'), 'Met');
  assert.equal(pacing(90000, 'rising'), 'PartiallyMet');
  assert.equal(pacing(99999, 'flat'), 'PartiallyMet');
  assert.equal(pacing(100000, 'rising'), 'NotMet');
});

test('the default rule: above 0.7 met, above 0.4 partly met; unknown labels get it everywhere', () => {
  assert.equal(statusOf(check('fantasy', { score: 0.7 }), 'Sense of Wonder'), 'PartiallyMet');
  assert.equal(statusOf(check('fantasy', { score: 0.4 }), 'Sense of Wonder'), 'NotMet');
  assert.equal(statusOf(check('fantasy', { score: NaN }), 'Sense of Wonder'), 'NotMet');
  const spaced = check(' thriller', { score: 0.3, clock: true, shape: 'rising' });
  assert.equal(spaced.conventions[0].name, 'Prose Quality');
  assert.equal(spaced.absentCount, 7);
  assert.equal(statusOf(check('literary', { score: 0.3 }), 'Prose Quality'), 'PartiallyMet');
});

test('observations are booleans only, and the word count wraps like any unsigned 32-bit argument', () => {
  assert.throws(() => plotglass.checkGenreCompliance('Thriller', 1, false, false, false, false, false, 80000, 0.5,
    'flat'), { code: 'BooleanExpected' });
  assert.throws(() => plotglass.checkGenreCompliance('Thriller', false, false, false, false, false, false, 80000, 0.5),
    { code: 'StringExpected' });
  assert.equal(statusOf(check('ya', { words: -1, shape: 'rising' }), 'Fast Pacing'), 'NotMet');
});
