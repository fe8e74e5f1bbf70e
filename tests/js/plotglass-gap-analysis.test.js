'use strict';
// analyzeGaps: one gap per promise, decision, stall zone and irony, sorted by
// the scene each follows.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { analyzeGaps } = loadPlotglass();

const throwsWith = (fn, code, message) =>
  assert.throws(fn, (error) => error.code === code && (message === undefined || error.message === message));

const only = (result) => {
  assert.equal(result.totalGapCount, 1);
  return result.gaps[0];
};

test('empty lists give no gaps; keys in byte order', () => {
  assert.deepEqual(analyzeGaps([], [], [], [], 7, 3), { gaps: [], totalGapCount: 0 });
  const gap = only(analyzeGaps([['L', 2]], [], [], [], 20, 10));
  assert.deepEqual(Object.keys(gap), ['description', 'gapType', 'location', 'suggestion']);
  assert.deepEqual(Object.keys(gap.location), ['affectedCharacters', 'afterScene', 'beforeScene']);
});

test('a broken promise is closed before the climax when it comes before it', () => {
  assert.deepEqual(only(analyzeGaps([['the locket', 2]], [], [], [], 20, 10)), {
    description: "Broken promise: 'the locket' set up in scene 3 has no payoff",
    gapType: 'MissingScene',
    location: { affectedCharacters: [], afterScene: 2, beforeScene: 10 },
    suggestion: "Add a payoff scene that resolves the promise 'the locket'. Place it before the climax for maximum impact.",
  });
  for (const climax of [2, 1]) {
    assert.equal(only(analyzeGaps([['the locket', 2]], [], [], [], 20, climax)).location.beforeScene, null);
  }
});

test('a decision is answered within two scenes, never past the last scene', () => {
  const decision = (sceneCount) => only(analyzeGaps([], [['Mara', 7]], [], [], sceneCount, 0));
  assert.deepEqual(decision(20), {
    description: "Decision by 'Mara' in scene 8 has no visible consequences",
    gapType: 'MissingScene',
    location: { affectedCharacters: ['Mara'], afterScene: 7, beforeScene: 9 },
    suggestion: "Add a scene showing the consequences of Mara's decision. Consequences should complicate their situation, not merely confirm the choice was right.",
  });
  assert.equal(decision(5).location.beforeScene, 4);
  assert.equal(decision(0).location.beforeScene, 0);
});

test('stall zones, forwards and backwards', () => {
  assert.deepEqual(only(analyzeGaps([], [], [[4, 8]], [], 20, 10)), {
    description: 'Narrative stall zone spanning scenes 5-9 (4 scenes with no significant change)',
    gapType: 'MissingBeat',
    location: { affectedCharacters: [], afterScene: 4, beforeScene: 8 },
    suggestion: 'Insert a turning point or complication within scenes 5-9. A reversal, revelation, or escalation will restore momentum.',
  });
  const backwards = only(analyzeGaps([], [], [[8, 4]], [], 20, 10));
  assert.equal(backwards.description, 'Narrative stall zone spanning scenes 9-5 (0 scenes with no significant change)');
  assert.deepEqual(backwards.location, { affectedCharacters: [], afterScene: 8, beforeScene: 4 });
});

test('an irony is to be revealed by the climax, even one before it', () => {
  assert.deepEqual(only(analyzeGaps([], [], [], [['the will', 12]], 20, 3)), {
    description: "Dramatic irony 'the will' established in scene 13 is never resolved; the character never learns the truth",
    gapType: 'MissingInformationReveal',
    location: { affectedCharacters: [], afterScene: 12, beforeScene: 3 },
    suggestion: "Add a revelation scene where the character discovers the truth about 'the will'. The later the reveal (closer to climax), the more devastating the impact.",
  });
});

test('gaps are sorted stably by afterScene, ties in input-kind order', () => {
  const result = analyzeGaps([['P', 5]], [['D', 1]], [[5, 6]], [['I', 5], ['J', 0]], 20, 10);
  assert.equal(result.totalGapCount, 5);
  assert.deepEqual(result.gaps.map((gap) => [gap.gapType, gap.location.afterScene]), [
    ['MissingInformationReveal', 0], ['MissingScene', 1], ['MissingScene', 5], ['MissingBeat', 5],
    ['MissingInformationReveal', 5],
  ]);
  assert.match(result.gaps[2].description, /'P'/);
});

test('scene numbers: ToUint32 reading and no wrap past the last scene', () => {
  const gap = only(analyzeGaps([['L', 2.9, 'ignored']], [], [], [], 20, -1));
  assert.equal(gap.location.afterScene, 2);
  assert.equal(gap.location.beforeScene, 4294967295);
  assert.match(only(analyzeGaps([['L', 4294967295]], [], [], [], 1, 1)).description, /scene 4294967296 /);
});

test('arguments are checked in order', () => {
  throwsWith(() => analyzeGaps([['L']], [], [], [], 1, 1), 'InvalidArg', 'Array length < 2');
  throwsWith(() => analyzeGaps([[2, 'L']], [], [], [], 1, 1), 'StringExpected');
  throwsWith(() => analyzeGaps([], [], [['a', 1]], [], 1, 1), 'NumberExpected');
  throwsWith(() => analyzeGaps([], [], [], [], 'twenty', 1), 'NumberExpected');
  throwsWith(() => analyzeGaps([], [], [], []), 'NumberExpected');
  throwsWith(() => analyzeGaps([], null, [], [], 1, 1), 'ArrayExpected', 'Failed to get Array length');
});
