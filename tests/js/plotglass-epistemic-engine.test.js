'use strict';
// trackEpistemics seen from JS: facts and their weights, what the POV
// character knows, the suspense figures and the advice texts.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { trackEpistemics } = loadPlotglass();

test('no scenes: empty lists and states, whatever the characters', () => {
  const result = trackEpistemics([], ['Ann'], []);
  assert.deepEqual(Object.keys(result), ['asymmetries', 'characterStates', 'epistemicInsights', 'facts',
    'informationDensity', 'manipulationScore', 'peakSuspenseScene', 'revelations', 'suspenseCurve']);
  assert.deepEqual(result, {
    asymmetries: [], characterStates: {}, epistemicInsights: [], facts: [], informationDensity: 0,
    manipulationScore: 0, peakSuspenseScene: 0, revelations: [], suspenseCurve: [],
  });
});

test('a fact the reader learns without a POV character', () => {
  const result = trackEpistemics(['They had planned the raid for weeks now.'], ['Ann'], []);
  // "ann" inside "planned" names Ann, and "planned" is a secrecy word.
  assert.deepEqual(result.facts, [
    { content: 'They had planned the raid for weeks now.', establishedScene: 0, id: 0, importance: 0.8 },
  ]);
  assert.deepEqual(result.characterStates, { Ann: { believesFalse: [], character: 'Ann', knows: [], uncertainAbout: [] } });
  assert.deepEqual(result.asymmetries, [{
    characterAdvantage: 0, dramaticIronyIntensity: 0.4, readerAdvantage: 0.8, scene: 0, totalHiddenBits: 0.8,
  }]);
  assert.deepEqual(result.revelations, [
    { bitsRevealed: 0.8, dramaticEffect: 'information_gained', factId: 0, revealedTo: 'reader', scene: 0 },
  ]);
  assert.deepEqual(result.suspenseCurve, [
    { scene: 0, source: 'dramatic irony (reader knows more than characters)', suspenseLevel: 0.8 },
  ]);
  assert.equal(result.manipulationScore, 0.5);
  assert.deepEqual(result.epistemicInsights, [
    'The reader holds 0.8 bits of information advantage over the POV character at scene 1. This creates '
      + 'dramatic irony; the reader knows something will go wrong.',
    'Peak suspense occurs at scene 1 (50% through), which is optimal for narrative tension. The information '
      + 'flow is well-calibrated for maximum impact.',
  ]);
});

test('keyword groups add up in double precision', () => {
  assert.equal(trackEpistemics(['Her father died last winter.'], [], []).facts[0].importance, 0.6000000000000001);
});

test('a POV character in every scene leaves the reader no advantage', () => {
  const scenes = ['Ann went home to her father.', 'Ann saw the old mill burn down.', 'Ann told her mother everything.'];
  const result = trackEpistemics(scenes, ['Ann'], ['Ann', 'Ann', 'Ann']);
  assert.deepEqual(result.characterStates.Ann.knows.sort(), [0, 1, 2]);
  assert.deepEqual(result.suspenseCurve.map((point) => point.suspenseLevel), [0, 0, 0]);
  assert.ok(result.suspenseCurve.every((point) => point.source === 'balanced information distribution'));
  assert.equal(result.revelations.length, 6);
  assert.equal(result.peakSuspenseScene, 2);
  assert.equal(result.manipulationScore, 0);
  assert.deepEqual(result.epistemicInsights, [
    'Peak suspense occurs at scene 3 (100% through), which is late for narrative tension. Consider seeding '
      + 'more mystery earlier to build anticipation.',
    'Information flow is uneven. Consider restructuring revelations: withhold key secrets longer and space out '
      + 'major reveals for sustained engagement.',
  ]);
});

test('arguments must be arrays of strings', () => {
  assert.throws(() => trackEpistemics(['A scene.'], [1], []), { code: 'StringExpected' });
  assert.throws(() => trackEpistemics(['A scene.'], []), { code: 'ArrayExpected', message: 'Failed to get Array length' });
});

test('every character name keys its own state, "__proto__" included', () => {
  const { characterStates } = trackEpistemics(['Nothing happens.'], ['__proto__', 'Ann'], []);
  assert.deepEqual(Object.keys(characterStates), ['Ann', '__proto__']);
  assert.equal(Object.getPrototypeOf(characterStates), Object.prototype);
  assert.equal(characterStates.__proto__.character, '__proto__');
});
