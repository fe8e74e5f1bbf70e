'use strict';
// Story-structure templates of libplotglass seen from JS: the catalogue, beat
// validation against a tension curve and scene labels, and the best fit.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

const close = (actual, expected, label) => assert.ok(Math.abs(actual - expected) < 5e-5, `${label}: ${actual}`);

test('listStructureTemplates ignores its arguments and names the five templates in order', () => {
  assert.deepEqual(plotglass.listStructureTemplates('anything', 3),
    ['three_act', 'heros_journey', 'save_the_cat', 'kishotenketsu', 'nonlinear']);
});

test('getStructureTemplate answers exact names and throws the invalid-input error otherwise', () => {
  const threeAct = plotglass.getStructureTemplate('three_act');
  assert.deepEqual(Object.keys(threeAct), ['beats', 'description', 'flexibility', 'name']);
  assert.equal(threeAct.description, 'Classic three-act structure with setup, confrontation, and resolution');
  assert.equal(threeAct.flexibility, 0.7);
  assert.deepEqual(threeAct.beats[1], {
    description: 'Event that disrupts the status quo', name: 'Inciting Incident', required: true, targetPct: 0.12,
    tolerance: 0.05,
  });
  assert.deepEqual(plotglass.getStructureTemplate('nonlinear').beats, []);
  const unknown = { code: 'GenericFailure',
    message: "invalid input: Unknown template: 'Three_Act'. Use list_templates() for available names." };
  assert.throws(() => plotglass.getStructureTemplate('Three_Act'), unknown);
  assert.throws(() => plotglass.validateStructure('Three_Act', [0.5], ['Opening']), unknown);
  // The lists are converted before the name is looked up.
  assert.throws(() => plotglass.validateStructure('Three_Act', [0.5], 'Opening'), { code: 'ArrayExpected' });
});

test('validateStructure with no scenes and with one scene', () => {
  const empty = plotglass.validateStructure('three_act', [], []);
  assert.deepEqual(Object.keys(empty),
    ['beatDetails', 'healthPct', 'matchedBeats', 'missingBeats', 'suggestedTemplate', 'template']);
  assert.equal(empty.healthPct, 0);
  assert.equal(empty.missingBeats.length, 7);
  assert.deepEqual(empty.beatDetails[0],
    { actualPct: 0, beatName: 'Opening', confidence: 0, expectedPct: 0, matched: false });
  assert.equal(empty.suggestedTemplate, 'three_act');

  const one = plotglass.validateStructure('kishotenketsu', [0.5], []);
  assert.equal(one.healthPct, 15);
  assert.deepEqual(one.matchedBeats, ['Ki (Introduction)']);
  assert.equal(one.suggestedTemplate, 'kishotenketsu');
  close(plotglass.validateStructure('three_act', [0.5], []).healthPct, 9.2308, 'three_act');
  assert.equal(plotglass.validateStructure('nonlinear', [0.5], []).healthPct, 0.5);
});

test('validateStructure picks the best scene for each beat', () => {
  const report = plotglass.validateStructure('kishotenketsu', [0.2, 0.4, 0.9, 0.3], []);
  close(report.healthPct, 32.5, 'health');
  const expected = [[0.54, 0, true], [0.3717, 1 / 3, true], [0.3883, 2 / 3, true], [0.2217, 2 / 3, false]];
  report.beatDetails.forEach((beat, index) => {
    const [confidence, actualPct, matched] = expected[index];
    close(beat.confidence, confidence, beat.beatName);
    close(beat.actualPct, actualPct, beat.beatName);
    assert.equal(beat.matched, matched, beat.beatName);
  });
  assert.deepEqual(report.missingBeats, ['Ketsu (Conclusion)']);
  assert.equal(plotglass.validateStructure('nonlinear', [0.2, 0.4, 0.9, 0.3], []).healthPct, 1);
});

test('the nonlinear health on its 0 to 1 scale, null when the curve holds NaN', () => {
  close(plotglass.validateStructure('nonlinear', [0.9, 0.2, 0.1], []).healthPct, 0.7, 'early peak');
  close(plotglass.validateStructure('nonlinear', [0.0, 0.005], []).healthPct, 0.1, 'flat');
  const withNaN = plotglass.validateStructure('nonlinear', [0.5, NaN, 0.9], []);
  assert.equal(withNaN.healthPct, null);
  assert.notEqual(withNaN.suggestedTemplate, 'nonlinear');
});

test('suggestBestTemplate gives the healthiest template, the earlier on a tie', () => {
  assert.equal(plotglass.suggestBestTemplate([], []), 'three_act');
  assert.equal(plotglass.suggestBestTemplate([0.5], []), 'kishotenketsu');
  assert.throws(() => plotglass.suggestBestTemplate([0.5, 'high'], []), { code: 'NumberExpected' });
});
