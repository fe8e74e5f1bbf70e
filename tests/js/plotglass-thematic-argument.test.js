'use strict';
// trackThematicArgument answers the empty result whatever it is given, but its
// arguments are still converted.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

const EMPTY = {
  actEvolution: [], argumentStrength: 0, characterRoles: [], conclusionEarned: 0, deliveryDistribution: {},
  dialecticalScore: 0, embodiedRatio: 0, evidence: [], evidenceBalance: 0, propagandaRisk: 0, thematicNotes: [],
  themeInteractions: [], theses: [],
};

test('trackThematicArgument: the 13 keys in byte order, all empty or 0', () => {
  for (const args of [
    [[], [], [], [], ''],
    [['A scene.', 'Another.'], [['love', 0.8]], ['Ann'], [['Ann', 2, 'argues']], 'romance'],
  ]) {
    const result = plotglass.trackThematicArgument(...args);
    assert.deepEqual(result, EMPTY);
    assert.deepEqual(Object.keys(result), Object.keys(EMPTY));
  }
});

test('trackThematicArgument: arguments of the wrong kind throw', () => {
  assert.throws(() => plotglass.trackThematicArgument('text', [], [], [], ''), { code: 'ArrayExpected' });
  assert.throws(() => plotglass.trackThematicArgument([], [['love', 'high']], [], [], ''), { code: 'NumberExpected' });
  assert.throws(() => plotglass.trackThematicArgument([], [], [], [['Ann', 1]], ''), { code: 'InvalidArg' });
  assert.throws(() => plotglass.trackThematicArgument([], [], [], []), { code: 'StringExpected' });
});
