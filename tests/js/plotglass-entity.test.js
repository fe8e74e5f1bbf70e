'use strict';
// Entity resolution with corrections, seen from JS: results, argument
// conversion and the messages of correction records that do not fit.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { resolveEntities, resolveEntitiesWithCorrections } = loadPlotglass();

const smiths = [['Robert Smith', []], ['Bob', []], ['Mr. Smith', []], ['Robert Smith', []]];

test('resolveEntities groups nesting surfaces into entities with byte-ordered keys', () => {
  assert.deepEqual(resolveEntities([], 'character'), []);
  const [anna] = resolveEntities([['Anna', []]], 'character');
  assert.deepEqual(Object.keys(anna), ['aliases', 'canonical', 'confidence', 'id', 'kind', 'mentionCount', 'provenance']);
  assert.deepEqual(anna, {
    aliases: [], canonical: 'Anna', confidence: 0.14, id: 'ent-anna', kind: 'character', mentionCount: 1,
    provenance: 'ai_derived',
  });
  assert.deepEqual(resolveEntities(smiths, 'setting'), [{
    aliases: ['Mr. Smith', 'Bob'], canonical: 'Robert Smith', confidence: 0.76, id: 'ent-robert-smith',
    kind: 'setting', mentionCount: 4, provenance: 'ai_derived',
  }]);
  const embedded = resolveEntities([['Anna', [1, 0]], ['Anna', [0, 1]], ['Anna', [1, 1], 'ignored']], 'symbol');
  assert.deepEqual(embedded.map(({ id, mentionCount }) => [id, mentionCount]), [['ent-anna', 2], ['ent-anna', 1]]);
});

test('resolveEntitiesWithCorrections applies rejects and assigns', () => {
  const corrected = resolveEntitiesWithCorrections(smiths, 'character', [
    { surface: 'Mr. Smith', action: { kind: 'reject' } },
    { surface: 'Bobby', action: { kind: 'assign', canonical: 'Robert Smith' }, note: 'ignored' },
  ]);
  assert.deepEqual(corrected, [{
    aliases: ['Bob', 'Bobby'], canonical: 'Robert Smith', confidence: 0.76, id: 'ent-robert-smith',
    kind: 'character', mentionCount: 4, provenance: 'user_edited',
  }]);
  assert.deepEqual(resolveEntitiesWithCorrections([], 'other', [['Bob', { kind: 'assign', canonical: 'Robert' }]]), [{
    aliases: ['Bob'], canonical: 'Robert', confidence: 0.24, id: 'ent-robert', kind: 'other', mentionCount: 1,
    provenance: 'user_edited',
  }]);
  assert.deepEqual(resolveEntitiesWithCorrections(smiths, 'character', []), resolveEntities(smiths, 'character'));
  assert.deepEqual(
    resolveEntitiesWithCorrections(smiths, 'character', [['Nobody', { kind: 'reject', canonical: 5 }]]),
    resolveEntities(smiths, 'character'),
  );
});

test('arguments fail in order: mentions, kind, corrections, the kind named, each correction', () => {
  const cases = [
    [() => resolveEntities(5, 5), 'ArrayExpected', 'Failed to get Array length'],
    [() => resolveEntities([['Anna']], 'character'), 'InvalidArg', 'Array length < 2'],
    [() => resolveEntities([['Anna', ['x']]], 5), 'NumberExpected'],
    [() => resolveEntities([], 5), 'StringExpected'],
    [() => resolveEntities([], 'Character'), 'GenericFailure', 'unknown entity kind: Character'],
    [() => resolveEntitiesWithCorrections([], 'Character', [undefined]), 'InvalidArg'],
    [() => resolveEntitiesWithCorrections([], 'Character', [NaN]), 'InvalidArg'],
    [() => resolveEntitiesWithCorrections([], 'Character', [5]), 'GenericFailure', 'unknown entity kind: Character'],
    [() => resolveEntitiesWithCorrections([], 'other'), 'ArrayExpected'],
  ];
  for (const [call, code, message] of cases) {
    assert.throws(call, (error) => error.code === code && (message === undefined || error.message === message),
      `${call}`);
  }
});

test('a correction that does not fit names what is wrong', () => {
  const reject = { kind: 'reject' };
  const cases = [
    [{ surface: 'Bob' }, 'missing field `action`'],
    [{ action: reject }, 'missing field `surface`'],
    [{}, 'missing field `surface`'],
    [{ surface: 'Bob', action: {} }, 'missing field `kind`'],
    [{ surface: 'Bob', action: { kind: 'assign' } }, 'missing field `canonical`'],
    [{ surface: 'Bob', action: { kind: 'merge' } }, 'unknown variant `merge`, expected `assign` or `reject`'],
    [{ surface: 5, action: reject }, 'invalid type: integer `5`, expected a string'],
    [{ surface: -3, action: reject }, 'invalid type: integer `-3`, expected a string'],
    [{ surface: 'Bob', action: { kind: 'assign', canonical: 1.5 } }, 'invalid type: floating point `1.5`, expected a string'],
    [{ surface: true, action: reject }, 'invalid type: boolean `true`, expected a string'],
    [{ surface: null, action: reject }, 'invalid type: null, expected a string'],
    [{ surface: {}, action: reject }, 'invalid type: map, expected a string'],
    [{ surface: 'Bob', action: 'reject' }, 'invalid type: string "reject", expected internally tagged enum CorrectionAction'],
    [{ surface: 'Bob', action: ['reject'] }, 'invalid type: sequence, expected internally tagged enum CorrectionAction'],
    [{ surface: 'Bob', action: { kind: 7 } }, 'invalid type: integer `7`, expected a string'],
    ['x', 'invalid type: string "x", expected struct EntityCorrection'],
    [null, 'invalid type: null, expected struct EntityCorrection'],
    [[], 'invalid length 0, expected struct EntityCorrection with 2 elements'],
    [['Bob'], 'invalid length 1, expected struct EntityCorrection with 2 elements'],
    [['Bob', reject, 1], 'invalid length 3, expected fewer elements in array'],
    [[5, reject], 'invalid type: integer `5`, expected a string'],
  ];
  for (const [correction, message] of cases) {
    assert.throws(
      () => resolveEntitiesWithCorrections([['Bob', []]], 'character', [['Bob', reject], correction]),
      { code: 'GenericFailure', message },
      JSON.stringify(correction),
    );
  }
});
