'use strict';
// buildPromisePayoffLedger seen from JS: the promises in ledger order, their
// payoffs and breaches, the act ledger, the notes and the trust sentence.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { buildPromisePayoffLedger } = loadPlotglass();

const GENERAL = ['Resolution of central conflict', 'Character arc completion', 'Thematic coherence'];
const DEFAULT_BEATS = ['Inciting Incident', 'Midpoint Reversal', 'Climax', 'Resolution'];
const HERO_BEATS = ['Call to Adventure', 'Crossing the Threshold', 'Ordeal', 'Return with Elixir'];
const LOW_TRUST = (fulfilled, broken) => `The reader's contract trust is low. ${fulfilled} promises fulfilled, `
  + `${broken} broken. The reader will feel cheated by unresolved setups.`;

// The ledger of a manuscript given by named parts; everything else empty.
function ledger({ texts = [], words = [], genre = '', setups = [], characters = [], template = '', scenes = 0 } = {}) {
  return buildPromisePayoffLedger(texts, words, genre, setups, characters, template, scenes);
}

const descriptions = (result) => result.promises.map((promise) => promise.description);
const beat = (name) => `Structural beat '${name}' expected`;

test('nothing given: three general contracts and four beats, all outstanding, low trust', () => {
  const result = ledger();
  assert.deepEqual(Object.keys(result), ['actBreakdown', 'brokenCount', 'cascadePayoffs', 'contractNotes',
    'fulfillmentRatio', 'gratificationDelays', 'investmentCurve', 'maxNestingDepth', 'overpaidMoments', 'promises',
    'readerTrustAssessment', 'unearnedCount', 'unearnedPayoffs', 'weightedHealth']);
  assert.deepEqual(descriptions(result), [...GENERAL, ...DEFAULT_BEATS.map(beat)]);
  assert.deepEqual(result.promises[0], {
    children: [], description: 'Resolution of central conflict', explicitness: 0.3, id: 0, investment: 0,
    parent: null, payoffQuality: null, payoffScene: null, promiseType: { GenreContract: '' }, scene: 0,
    status: 'outstanding', urgency: 0.5, weight: 1,
  });
  assert.deepEqual(result.promises[6].promiseType, { StructuralBeat: 'Resolution' });
  assert.ok(result.promises.every((promise) => promise.status === 'outstanding' && promise.investment === 0));
  assert.deepEqual({ ...result, promises: undefined }, {
    actBreakdown: [], brokenCount: 0, cascadePayoffs: [], contractNotes: [], fulfillmentRatio: 0,
    gratificationDelays: [], investmentCurve: [], maxNestingDepth: 0, overpaidMoments: [], promises: undefined,
    readerTrustAssessment: LOW_TRUST(0, 0), unearnedCount: 0, unearnedPayoffs: [], weightedHealth: 0,
  });
});

test('ids follow the ledger order: contracts, setups, characters, texts, hook, beats', () => {
  const one = ledger({ genre: 'drama', setups: [['a locked drawer', 3, false]], template: 'unknown' });
  assert.deepEqual(one.promises.map(({ id, scene }) => [id, scene]),
    [[0, 0], [1, 0], [2, 0], [3, 3], [4, 0], [5, 0], [6, 0], [7, 0]]);
  assert.deepEqual(one.promises[3].promiseType, { Foreshadowing: 'a locked drawer' });

  const texts = [
    'Where did the letter go, and why?\n“Who took the letter from me?”\nShe noticed the torn envelope.',
    'He studied the old brass key on the table.\nWas any of this really happening to us?',
  ];
  const full = ledger({ texts, characters: [['Ann', 1]], template: 'hero_journey', scenes: 0 });
  assert.deepEqual(descriptions(full), [
    ...GENERAL,
    "Character 'Ann' introduced; promises narrative relevance",
    "Object 'the torn envelope' described in detail; promises later significance",
    "Object 'the old brass key' described in detail; promises later significance",
    'Narrative question: Where did the letter go, and why?',
    'Narrative question: Was any of this really happening to us?',
    'Opening hook promises an engaging story worth reading',
    ...HERO_BEATS.map(beat),
  ]);
  assert.deepEqual(full.promises.slice(3, 9).map(({ scene, promiseType }) => [scene, promiseType]), [
    [1, { CharacterIntroduction: 'Ann' }],
    [0, { ChekhovsGun: 'the torn envelope' }],
    [1, { ChekhovsGun: 'the old brass key' }],
    [0, { ExplicitQuestion: 'Where did the letter go, and why?' }],
    [1, { ExplicitQuestion: 'Was any of this really happening to us?' }],
    [0, 'OpeningHook'],
  ]);
  const fixed = full.promises.slice(3, 9).map(({ weight, explicitness, urgency }) => [weight, explicitness, urgency]);
  assert.deepEqual(fixed,
    [[0.6, 0.5, 0.4], [0.75, 0.6, 0.5], [0.75, 0.6, 0.5], [0.85, 0.9, 0.7], [0.85, 0.9, 0.7], [0.9, 0.4, 0.8]]);
});

test('genre labels are lowercased, not trimmed; contracts carry the label as given', () => {
  const cases = [
    ['Sci-Fi', 'Resolution of speculative premise', 4],
    ['Science Fiction', 'Resolution of speculative premise', 4],
    ['HORROR', 'Confrontation with the source of horror', 4],
    ['Thriller', 'Resolution of the central threat', 5],
    ['literary fiction', 'Thematic resolution or illumination', 3],
    ['sci fi', 'Resolution of central conflict', 3],
    [' horror', 'Resolution of central conflict', 3],
  ];
  for (const [genre, first, count] of cases) {
    const contracts = ledger({ genre }).promises.filter((promise) => promise.promiseType.GenreContract !== undefined);
    assert.equal(contracts.length, count, genre);
    assert.equal(contracts[0].description, first, genre);
    assert.ok(contracts.every((promise) => promise.promiseType.GenreContract === genre), genre);
  }
  assert.deepEqual(ledger({ genre: 'Romance' }).promises.slice(0, 5).map((promise) => promise.weight),
    [1, 0.9, 0.8, 0.85, 0.7]);
});

test('template names select their beats exactly; both spellings of the hero journey', () => {
  const cases = [
    ['hero_journey', HERO_BEATS],
    ['heros_journey', HERO_BEATS],
    ['save_the_cat', ['Opening Image', 'Catalyst', 'Midpoint', 'All Is Lost', 'Final Image']],
    ['Save_The_Cat', DEFAULT_BEATS],
    ['three_act', DEFAULT_BEATS],
  ];
  for (const [template, beats] of cases)
    assert.deepEqual(descriptions(ledger({ template })).slice(3), beats.map(beat), template);
});

test('a paid-off setup with no scenes pays off in scene 0 outside every norm', () => {
  const result = ledger({ setups: [['the will', 0, true]] });
  assert.deepEqual(result.promises[3].status, { fulfilled: { quality: 1 } });
  assert.equal(result.promises[3].payoffScene, 0);
  assert.equal(result.promises[3].payoffQuality, 1);
  assert.deepEqual(result.gratificationDelays,
    [{ delayScenes: 0, delayWords: 0, promiseId: 3, tensionMaintained: 0, withinGenreNorm: false }]);
  assert.deepEqual(result.cascadePayoffs, []);
  assert.equal(result.fulfillmentRatio, 1 / 8);
});

test('twenty scenes and nothing kept: three broken contracts, four late beats', () => {
  const result = ledger({ genre: 'drama', template: 'none', scenes: 20 });
  assert.deepEqual(result.promises.map((promise) => promise.status),
    ['broken', 'broken', 'broken', 'outstanding', 'outstanding', 'outstanding', 'outstanding']);
  assert.equal(result.brokenCount, 3);
  assert.equal(result.weightedHealth, 0);
  assert.equal(result.fulfillmentRatio, 0);
  assert.equal(result.readerTrustAssessment, LOW_TRUST(0, 3));
  assert.deepEqual(result.contractNotes.map((note) => [note.noteType, note.promiseId, note.urgency]), [
    ['approaching_deadline', 3, 1], ['approaching_deadline', 4, 1], ['approaching_deadline', 5, 1],
    ['approaching_deadline', 6, 1], ['broken_trust', 0, 0.9], ['broken_trust', 1, 0.9], ['broken_trust', 2, 0.9],
  ]);
  assert.deepEqual(result.contractNotes[0], {
    description: "You promised 'Structural beat 'Inciting Incident' expected' in scene 0 and it's been 20 scenes. "
      + "The reader's patience has a limit; for drama, typically 15 scenes.",
    noteType: 'approaching_deadline', promiseId: 3, urgency: 1,
    suggestion: 'Either pay this off soon, or reinforce it (remind the reader it matters, '
      + 'raise the stakes of the answer).',
  });
  assert.deepEqual(result.contractNotes[4], {
    description: "The reader was promised 'Resolution of central conflict' and never received it. This breaks trust.",
    noteType: 'broken_trust', promiseId: 0, urgency: 0.9,
    suggestion: 'Either: fulfill it (even late), explicitly subvert it (character acknowledges it won\'t happen), '
      + 'or retroactively show it was never really promised (tricky, requires rewrite).',
  });
  assert.deepEqual(result.actBreakdown.map((act) => [act.act, act.promisesMade, act.netBalance]),
    [[1, 7, 7], [2, 0, 0], [3, 0, 0]]);
  assert.ok(Math.abs(result.actBreakdown[0].outstandingWeight - 2.6) < 1e-12);
});

test('the deadline counts scenes whatever the genre; urgency uses its patience', () => {
  const poirotNote = (scenes) => ledger({ genre: 'Mystery', characters: [['Poirot', 5]], scenes })
    .contractNotes.find((note) => note.promiseId === 5);
  assert.equal(poirotNote(20), undefined, 'fifteen scenes of waiting are within the limit');
  const note = poirotNote(21);
  assert.equal(note.urgency, 16 / 25);
  assert.match(note.description, /in scene 5 and it's been 16 scenes\. .* for Mystery, typically 25 scenes\.$/);
});

test('scenes that pay off several promises at once', () => {
  const setups = (count) => Array.from({ length: count }, (_, index) => [`setup ${index}`, index, true]);
  const two = ledger({ setups: setups(2), scenes: 10 });
  assert.deepEqual(two.cascadePayoffs, [{ elegance: 0.4, promisesResolved: [3, 4], scene: 9 }]);
  assert.ok(!two.contractNotes.some((note) => note.noteType === 'well_managed'));
  const four = ledger({ setups: setups(4), scenes: 10 });
  assert.deepEqual(four.cascadePayoffs, [{ elegance: 0.8, promisesResolved: [3, 4, 5, 6], scene: 9 }]);
  assert.deepEqual(four.contractNotes.filter((note) => note.noteType === 'well_managed'), [{
    description: 'Scene 9 simultaneously pays off 4 promises. This is MASTERFUL plotting; the reader feels '
      + 'everything click into place. Protect this scene in revision.',
    noteType: 'well_managed', promiseId: 3, urgency: 0, suggestion: null,
  }]);
  assert.deepEqual(four.actBreakdown.map((act) => [act.promisesMade, act.promisesFulfilled, act.netBalance]),
    [[10, 0, 10], [1, 0, 1], [0, 4, -4]]);
});

test('important promises still outstanding before nine tenths of the scenes are broken', () => {
  const setups = [['the storm', 8, false], ['the debt', 9, false]];
  const statuses = (scenes) => ledger({ setups, scenes }).promises.slice(3, 5).map((promise) => promise.status);
  assert.deepEqual(statuses(10), ['broken', 'outstanding']);
  assert.deepEqual(statuses(11), ['broken', 'broken']);
});

test('the investment curve carries its value from scene to scene', () => {
  const weight = 1 + 0.85 + 0.7 + 4 * 0.65;
  const rising = ledger({ scenes: 4 }).investmentCurve;
  rising.forEach((value, scene) => assert.ok(Math.abs(value - 0.1 * weight * (scene + 1)) < 1e-9, `${scene}`));
  assert.equal(rising.length, 4);

  // A setup paid off in the last scene stops adding there and takes 0.5 × 0.8 away.
  const paid = ledger({ setups: [['the map', 0, true]], scenes: 3 }).investmentCurve;
  const expected = [0.1 * (weight + 0.8), 0.2 * (weight + 0.8), 0.3 * weight + 0.2 * 0.8 - 0.4];
  paid.forEach((value, scene) => assert.ok(Math.abs(value - expected[scene]) < 1e-9, `${scene}`));
});

test('climactic moments are unearned unless an earlier setup pays off in their scene', () => {
  const climax = 'Finally, at last the storm broke. She slept.';
  const result = ledger({ texts: [climax, climax, climax], setups: [['the storm', 0, true]], scenes: 3 });
  assert.deepEqual(result.unearnedPayoffs, [0, 1].map((scene) => ({
    description: 'Finally, at last the storm broke', magnitude: 0.7,
    reason: 'Climactic moment without prior narrative setup', scene,
  })));
  assert.equal(result.unearnedCount, 2);
});

test('word counts weigh investment and delays', () => {
  const result = ledger({ words: [1000, 2000, 3000], setups: [['the map', 0, true]], scenes: 3 });
  assert.deepEqual(result.gratificationDelays,
    [{ delayScenes: 2, delayWords: 3000, promiseId: 3, tensionMaintained: 0, withinGenreNorm: true }]);
  assert.ok(Math.abs(result.promises[3].investment - 0.8 * 2 * 1.3) < 1e-12);
  assert.ok(Math.abs(result.promises[0].investment - 1 * 2 * 1.6) < 1e-12);
});

test('a scene count above 100000 is refused before anything is built', () => {
  assert.equal(ledger({ scenes: 100000 }).investmentCurve.length, 100000);
  for (const [scenes, shown] of [[100001, '100001'], [-1, '4294967295']]) {
    assert.throws(() => ledger({ scenes }), {
      code: 'GenericFailure',
      message: `invalid input: scene count ${shown} is above the limit of 100000`,
    });
  }
});

test('arguments are converted by their kinds', () => {
  assert.throws(() => ledger({ setups: [['the map', 0]] }), { code: 'InvalidArg', message: 'Array length < 3' });
  assert.throws(() => ledger({ characters: [['Ann', 'one']] }), { code: 'NumberExpected' });
  assert.throws(() => buildPromisePayoffLedger([], [], '', [], []), { code: 'StringExpected' });
  assert.equal(ledger({ setups: [['the map', 2.9, true, 'extra']], scenes: 2 }).promises[3].scene, 2);
});
