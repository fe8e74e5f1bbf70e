'use strict';
// The genre model of libplotglass seen from JS: labels, detection, profiles
// and the check of a manuscript's measures against its genre.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

test('genreFromLabel trims and lowercases, and answers null for anything off the list', () => {
  const cases = [
    [' Sci-Fi ', 'SciFi'], ['YA', 'YoungAdult'], ["Children's", 'ChildrensBook'], ['childrens book', 'ChildrensBook'],
    ['Historical Fiction', 'HistoricalFiction'], ['crime', 'Mystery'], ["children's book", null], ['', null],
    ['drama', null],
  ];
  for (const [label, genre] of cases) assert.equal(plotglass.genreFromLabel(label), genre, label);
  assert.throws(() => plotglass.genreFromLabel(5), { code: 'StringExpected' });
});

test('detectGenre takes the dialogue ratio third and the grade level fourth; later equal scores win', () => {
  const cases = [
    [[], [], 0.5, 6, 'YoungAdult'],
    [[], [0.5], 0.2, 12, 'Literary'],
    [[], [0.0, 1.0], 0.5, 12, 'Literary'],
    [['dark murder'], [0.0, 1.0], 0.5, 11, 'Horror'],
    [[], [0.0, 0.74], 0.33, 9, 'General'],
    [['Airships and robots', 'space'], [0.1, 0.2], 0.2, 9, 'SciFi'],
  ];
  for (const [themes, tension, ratio, grade, genre] of cases) {
    const label = JSON.stringify([themes, tension, ratio, grade]);
    assert.equal(plotglass.detectGenre(themes, tension, ratio, grade), genre, label);
    assert.equal(plotglass.detectGenreSmart('The ghost of a murdered king.', themes, tension, ratio, grade), genre, label);
  }
  assert.throws(() => plotglass.detectGenre([], [], '0.5', 6), { code: 'NumberExpected' });
  assert.throws(() => plotglass.detectGenreSmart([], [], [], 0.5, 6), { code: 'StringExpected' });
});

test('getGenreProfile gives the whole profile with pairs as two-element arrays', () => {
  const profile = plotglass.getGenreProfile('  Young Adult');
  assert.deepEqual(profile, {
    acceptsNonlinear: false, climaxPositionRange: [0.78, 0.92], dialogueRatioMax: 0.6, dialogueRatioMin: 0.35,
    expectedAttributionRate: [0.5, 0.85], expectedAvgSceneLength: [800, 2000], expectedCharacterCount: [3, 12],
    expectedScenesPer80k: [45, 70], expectedTensionArc: 'escalating', expectedVocabSophistication: [0.2, 0.45],
    expositionTolerance: 0.1, genre: 'YoungAdult', maxAcceptableAdverbDensity: 0.025, minProtagonistAgencyGrowth: 0.15,
    name: 'Young Adult', requiresResolution: true, targetFkglMax: 8, targetFkglMin: 4, targetVelocityMax: 18,
    targetVelocityMin: 10, tensionVarianceMin: 0.25, tensionWeight: 0.3, tonalWhiplashTolerance: 3,
    wordCountMax: 80000, wordCountMin: 50000,
  });
  assert.deepEqual(Object.keys(profile), Object.keys(profile).sort());
  assert.throws(() => plotglass.getGenreProfile('Drama'), { code: 'GenericFailure', message: "Unknown genre label: 'Drama'" });
});

test('evaluateAgainstGenre reports its findings in the fixed order of the checks', () => {
  assert.deepEqual(plotglass.evaluateAgainstGenre('Thriller', 12, 15, 0.3, 0.6, 0, 80000), [{
    expectedMax: 10, expectedMin: 5,
    message: 'Readability (FKGL 12.0) is above typical Thriller range (5-10); prose may be too dense for the genre.',
    metric: 'fkgl', severity: 'warning', value: 12,
  }]);
  const metrics = plotglass.evaluateAgainstGenre('thriller', 1, 40, 0.9, 0.1, 3, 250000).map((f) => f.metric);
  assert.deepEqual(metrics, ['fkgl', 'velocity', 'dialogue_ratio', 'tension_variance', 'tonal_whiplash', 'word_count']);
  assert.deepEqual(plotglass.evaluateAgainstGenre('thriller', 10, 20, 0.5, 0.5, 2, 100000), []);
});

test('evaluateAgainstGenre: tonal shifts against the tolerance, -1 arriving as 4294967295', () => {
  const whiplash = (shifts) => plotglass.evaluateAgainstGenre('childrens', 3, 10, 0.5, 0.5, shifts, 30000);
  assert.deepEqual(whiplash(1), []);
  assert.equal(whiplash(2)[0].severity, 'warning');
  assert.equal(whiplash(3)[0].severity, 'concern');
  const [wrapped] = whiplash(-1);
  assert.equal(wrapped.value, 4294967295);
  assert.equal(wrapped.severity, 'concern');
  assert.equal(wrapped.message,
    "4294967295 tonal shifts detected (tolerance for Children's Book is 1); abrupt tone changes may disorient readers.");
});

test('evaluateAgainstGenre converts every argument before it judges the label', () => {
  assert.throws(() => plotglass.evaluateAgainstGenre('Drama', 1, 2, 'x', 4, 5, 6), { code: 'NumberExpected' });
  assert.throws(() => plotglass.evaluateAgainstGenre('Drama', 1, 2, 3, 4, 5), { code: 'NumberExpected' });
  assert.throws(() => plotglass.evaluateAgainstGenre('Drama', 1, 2, 3, 4, 5, 6),
    { code: 'GenericFailure', message: "Unknown genre label: 'Drama'" });
});
