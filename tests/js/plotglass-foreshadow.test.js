'use strict';
// Foreshadowing seen from JS: token lists per scene and a scene count in,
// planted terms with their payoffs out.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

function story(n) {
  return Array.from({ length: n }, () => ['and', 'the', 'was']);
}

test('analyzeForeshadowing reports planted rare terms with their payoffs, keys in byte order', () => {
  const scenes = story(9);
  scenes[0].push('she', 'noticed', 'the', 'locket');
  scenes[1].push('a', 'dagger');
  scenes[6].push('dagger');
  scenes[8].push('dagger', 'blood', 'fear');
  const items = plotglass.analyzeForeshadowing(scenes, 9);
  assert.deepEqual(items, [
    {
      payoffCount: 2, payoffQuality: 0.9, payoffScene: 8, setupCount: 1, setupScene: 1, setupTerm: 'dagger',
      status: 'resolved_strong', suggestion: "'dagger' has a strong setup-payoff arc from scene 1 to scene 8.",
    },
    {
      payoffCount: 0, payoffQuality: 0, payoffScene: null, setupCount: 1, setupScene: 0, setupTerm: 'locket',
      status: 'unresolved',
      suggestion: "'locket' is introduced in scene 0 but never pays off. Either remove the setup or add a payoff in Act 3.",
    },
  ]);
  assert.deepEqual(Object.keys(items[0]), [
    'payoffCount', 'payoffQuality', 'payoffScene', 'setupCount', 'setupScene', 'setupTerm', 'status', 'suggestion',
  ]);
});

test('analyzeForeshadowing reads the count as an unsigned integer and answers [] without a setup zone', () => {
  const scenes = story(9);
  scenes[0].push('noticed', 'locket');
  assert.equal(plotglass.analyzeForeshadowing(scenes, -1).length, 1);  // 4294967295: all nine lists
  assert.equal(plotglass.analyzeForeshadowing(scenes, 2.9).length, 0);
  assert.deepEqual(plotglass.analyzeForeshadowing(scenes.slice(0, 2), 9), []);
  // "noticed" alone marks nothing, not even itself.
  assert.deepEqual(plotglass.analyzeForeshadowing([['noticed'], [], []], 3), []);
  assert.throws(() => plotglass.analyzeForeshadowing(scenes), { code: 'NumberExpected' });
  assert.throws(() => plotglass.analyzeForeshadowing([['a', 1]], 3), { code: 'StringExpected' });
  assert.throws(() => plotglass.analyzeForeshadowing(['a b c'], 3), { code: 'ArrayExpected' });
});

test('analyzeForeshadowing: a cue word planted and paid off scores as any other word', () => {
  const placed = (term) => {
    const scenes = story(9);
    for (const scene of [0, 6, 8]) scenes[scene].push(term);
    const [item] = plotglass.analyzeForeshadowing(scenes, 9);
    return [item.setupTerm, item.payoffQuality, item.status];
  };
  assert.deepEqual(placed('shattered'), ['shattered', 0.75, 'resolved_weak']);
  assert.deepEqual(placed('zorblat'), ['zorblat', 0.75, 'resolved_weak']);
});
