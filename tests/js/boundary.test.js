'use strict';
// The JS boundary of libplotglass, through the test-only probe add-on that
// exposes each argument kind and result conversion.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass, loadProbe } = require('./addons');

const probe = loadProbe();
const plotglass = loadPlotglass();

const throwsWith = (fn, code, message) =>
  assert.throws(fn, (error) => {
    assert.ok(error instanceof Error);
    assert.equal(error.code, code);
    if (message instanceof RegExp) assert.match(error.message, message);
    else if (message !== undefined) assert.equal(error.message, message);
    return true;
  });

test('a missing argument fails with the status of its kind', () => {
  for (const [fn, code] of [
    [probe.readText, 'StringExpected'],
    [probe.readU32, 'NumberExpected'],
    [probe.readI32, 'NumberExpected'],
    [probe.readF64, 'NumberExpected'],
    [probe.readBool, 'BooleanExpected'],
    [probe.readTextArray, 'ArrayExpected'],
    [probe.readPair, 'ArrayExpected'],
    [probe.readJson, 'InvalidArg'],
  ]) {
    throwsWith(() => fn(), code);
  }
  assert.equal(probe.readOptionalText(), null);
});

test('conversion messages name the expected type and describe the value', () => {
  throwsWith(() => probe.readText(42), 'StringExpected', /native string/);
  throwsWith(() => probe.readText(42), 'StringExpected', /Number 42/);
  throwsWith(() => probe.readText(true), 'StringExpected', /Boolean true/);
  throwsWith(() => probe.readText({ a: 1 }), 'StringExpected', /Object \{"a":1\}/);
  throwsWith(() => probe.readText(function named() {}), 'StringExpected', /Function named/);
  throwsWith(() => probe.readText(() => {}), 'StringExpected', /Function/);
  throwsWith(() => probe.readText(Symbol('s')), 'StringExpected', /Symbol/);
  throwsWith(() => probe.readText(10n), 'StringExpected', /Unknown/);
  throwsWith(() => probe.readU32('7'), 'NumberExpected', /String.*unsigned 32-bit integer/);
  throwsWith(() => probe.readBool(1), 'BooleanExpected', /Number.*boolean/);
});

test('describing an object never raises a new error or runs long', () => {
  const cyclic = {};
  cyclic.self = cyclic;
  const throwingToJson = { toJSON() { throw new Error('no'); } };
  for (const value of [cyclic, { big: 1n }, throwingToJson]) {
    throwsWith(() => probe.readText(value), 'StringExpected', /`Object`/);
  }
  const long = { text: 'x'.repeat(10000) };
  throwsWith(() => probe.readText(long), 'StringExpected', (/\.\.\./));
  assert.throws(() => probe.readText(long), (error) => error.message.length < 200);
});

test('text keeps every character, U+0000 included', () => {
  for (const text of ['', 'héllo', 'a\u0000b', '😀 emoji', 'x'.repeat(100000)]) {
    assert.equal(probe.readText(text), text);
  }
  // Around the lengths at which a text stops fitting the reader's one-copy
  // buffer, ending in characters of every width.
  for (let bytes = 50; bytes <= 262; ++bytes) {
    for (const last of ['a', 'é', '€', '😀', '\uD800']) {
      const text = 'x'.repeat(bytes) + last;
      assert.equal(probe.readText(text), text.replace('\uD800', '\uFFFD'), `${bytes} bytes and ${JSON.stringify(last)}`);
    }
  }
});

test('numbers follow Node-API 32-bit reading; floats pass as they are', () => {
  for (const [input, expected] of [
    [-1, 4294967295], [2.9, 2], [4294967296, 0], [NaN, 0], [Infinity, 0], [-0.5, 0],
  ]) {
    assert.equal(probe.readU32(input), expected, `u32 of ${input}`);
  }
  assert.equal(probe.readI32(-2.9), -2);
  assert.equal(probe.readI32(2147483648), -2147483648);
  assert.ok(Number.isNaN(probe.readF64(NaN)));
  assert.equal(probe.readF64(-Infinity), -Infinity);
  assert.equal(probe.readF64(0.1), 0.1);
});

test('booleans accept only booleans', () => {
  assert.equal(probe.readBool(false), false);
  for (const value of [0, 'true', null]) throwsWith(() => probe.readBool(value), 'BooleanExpected');
});

test('arrays convert every element in order; a bad element reports itself', () => {
  assert.deepEqual(probe.readTextArray(['b', 'a', '']), ['b', 'a', '']);
  assert.deepEqual(probe.readTextArray([]), []);
  throwsWith(() => probe.readTextArray('abc'), 'ArrayExpected', 'Failed to get Array length');
  throwsWith(() => probe.readTextArray(['a', 2]), 'StringExpected', /Number 2/);
});

test('tuples need at least their size and ignore extra elements', () => {
  assert.deepEqual(probe.readPair(['x', 3]), ['x', 3]);
  assert.deepEqual(probe.readPair(['x', 3, 'extra']), ['x', 3]);
  throwsWith(() => probe.readPair(['x']), 'InvalidArg', 'Array length < 2');
  throwsWith(() => probe.readTriple([1, 2]), 'InvalidArg', 'Array length < 3');
  assert.deepEqual(probe.readTriple([1, 2, 'c']), [1, 2, 'c']);
  throwsWith(() => probe.readPair([3, 'x']), 'StringExpected');
});

test('optional values: undefined and null are absent', () => {
  assert.equal(probe.readOptionalText(undefined), null);
  assert.equal(probe.readOptionalText(null), null);
  assert.equal(probe.readOptionalText('x'), 'x');
  throwsWith(() => probe.readOptionalText(5), 'StringExpected');
});

test('maps read enumerable properties and skip undefined values', () => {
  assert.deepEqual(probe.readNumberMap({ b: 2, a: 1.5, gone: undefined }), { a: 1.5, b: 2 });
  assert.deepEqual(probe.readTextMap({ k: 'v' }), { k: 'v' });
  throwsWith(() => probe.readNumberMap({ a: 'x' }), 'NumberExpected');
  const withNul = probe.readTextMap({ 'a\u0000b': 'v' });
  assert.deepEqual(Object.keys(withNul), ['a\u0000b']);
  // A key named like the prototype link stays an ordinary own property.
  const proto = probe.readTextMap({ ['__proto__']: 'v' });
  assert.equal(Object.getOwnPropertyDescriptor(proto, '__proto__').value, 'v');
  assert.equal(Object.getPrototypeOf(proto), Object.prototype);
});

test('records: missing, null and wrongly typed fields', () => {
  assert.deepEqual(probe.readRecord({ name: 'n' }), { count: null, name: 'n', tags: null });
  assert.deepEqual(probe.readRecord({ name: 'n', count: 3, tags: ['t'] }), { count: 3, name: 'n', tags: ['t'] });
  throwsWith(() => probe.readRecord({}), 'InvalidArg', 'Missing field `name`');
  throwsWith(() => probe.readRecord({ name: undefined }), 'InvalidArg', 'Missing field `name`');
  throwsWith(() => probe.readRecord({ name: null }), 'StringExpected', /Null.* on ProbeRecord\.name$/);
  throwsWith(() => probe.readRecord({ name: 'n', count: null }), 'NumberExpected', / on ProbeRecord\.count$/);
  throwsWith(() => probe.readRecord({ name: 'n', tags: 'x' }), 'ArrayExpected',
    'Failed to get Array length on ProbeRecord.tags');
});

// Records whose fields are all zero or empty: a voice profile, a scene's pacing.
const voiceProfile = {
  character: 'A', avgSentenceLength: 0, vocabularyRichness: 0, questionRate: 0, exclamationRate: 0,
  contractionRate: 0, formalityScore: 0, avgWordLength: 0, uniquePhrases: [], topWords: [],
};
const sceneRecord = (sceneId) => ({
  sceneId, dialogueRatio: 0, isTalkingHead: false, velocity: 0, wordCount: 0, entityDensity: 0, nounDensity: 0,
  informationNovelty: 0, actionDensity: 0,
});

test('a null or undefined record or map fails as ObjectExpected, naming what it was read as', () => {
  // Twenty scenes take the bulk reader, which hands the null back to the field-by-field one.
  const twentyScenes = Array.from({ length: 20 }, (_, index) => (index === 10 ? null : sceneRecord(index)));
  for (const [name, call, value, kind] of [
    ['probe record', () => probe.readRecord(undefined), 'Undefined', 'ProbeRecord'],
    ['probe map', () => probe.readNumberMap(null), 'Null', 'map'],
    ['compareVoices', () => plotglass.compareVoices([voiceProfile, null]), 'Null', 'CharacterVoiceProfileInput'],
    ['measureVoiceDrift, no arguments', () => plotglass.measureVoiceDrift(), 'Undefined', 'CharacterVoiceProfileInput'],
    ['measureVoiceDrift, current', () => plotglass.measureVoiceDrift(voiceProfile, null), 'Null',
      'CharacterVoiceProfileInput'],
    ['aggregatePacing, one scene', () => plotglass.aggregatePacing([null]), 'Null', 'PacingMetricsInput'],
    ['aggregatePacing, twenty scenes', () => plotglass.aggregatePacing(twentyScenes), 'Null', 'PacingMetricsInput'],
    ['analyzeResolution', () => plotglass.analyzeResolution([{ love: 1 }, null]), 'Null', 'map'],
    ['analyzeResolution, a hole', () => plotglass.analyzeResolution([, { love: 1 }]), 'Undefined', 'map'],
    ['analyzeDialoguePatterns', () => plotglass.analyzeDialoguePatterns([null], 1, []), 'Null', 'DialogueLineInput'],
  ]) {
    assert.throws(call, (error) => {
      assert.ok(error instanceof Error && !(error instanceof TypeError), name);
      assert.equal(error.code, 'ObjectExpected', name);
      assert.equal(error.message, `Failed to convert JavaScript value \`${value}\` into a native ${kind}`, name);
      return true;
    });
  }
  // Any other value is read as an object without the fields: a record misses its first, a map is empty.
  throwsWith(() => probe.readRecord(5), 'InvalidArg', 'Missing field `name`');
  throwsWith(() => plotglass.compareVoices(['profile']), 'InvalidArg', 'Missing field `character`');
  assert.deepEqual(probe.readNumberMap(5), {});
});

test('a message quotes at most 80 bytes of a long text given, cut at a character boundary', () => {
  const long = 'x'.repeat(10 * 1024 * 1024);
  const quoted = `${'x'.repeat(80)}...`;
  for (const [call, message] of [
    [() => plotglass.getGenreProfile(long), `Unknown genre label: '${quoted}'`],
    [() => plotglass.evaluateAgainstGenre(long, 7, 15, 0.3, 0.1, 0, 80000), `Unknown genre label: '${quoted}'`],
    [() => plotglass.getStructureTemplate(long),
      `invalid input: Unknown template: '${quoted}'. Use list_templates() for available names.`],
    [() => plotglass.resolveEntities([], long), `unknown entity kind: ${quoted}`],
    [() => plotglass.resolveEntitiesWithCorrections([], 'character', [['a', { kind: long }]]),
      `unknown variant \`${quoted}\`, expected \`assign\` or \`reject\``],
    [() => plotglass.resolveEntitiesWithCorrections([], 'character', [long]),
      `invalid type: string "${quoted}", expected struct EntityCorrection`],
    // 26 three-byte characters fill 78 bytes: the 27th would pass 80.
    [() => plotglass.getGenreProfile('\u20ac'.repeat(1000)), `Unknown genre label: '${'\u20ac'.repeat(26)}...'`],
  ]) {
    throwsWith(call, 'GenericFailure', message);
  }
});

test('JSON-like values round-trip with the number rule and byte-ordered keys', () => {
  const value = { b: [1, -1, 1.5, 4294967296, -2147483649, true, null, 'x'], a: { z: 0 }, gone: undefined };
  assert.deepEqual(probe.readJson(value), { a: { z: 0 }, b: [1, -1, 1.5, 4294967296, -2147483649, true, null, 'x'] });
  assert.deepEqual(Object.keys(probe.readJson({ b: 1, B: 2, a: 3, ab: 4 })), ['B', 'a', 'ab', 'b']);
  throwsWith(() => probe.readJson(NaN), 'InvalidArg', /JSON-like number/);
  throwsWith(() => probe.readJson([Infinity]), 'InvalidArg', /JSON-like number/);
  for (const bad of [undefined, Symbol('s'), () => 1, 3n, [undefined]]) {
    throwsWith(() => probe.readJson(bad), 'InvalidArg', /JSON-like value/);
  }
});

test('a cyclic JSON-like argument fails instead of exhausting the stack', () => {
  const cyclic = [];
  cyclic.push(cyclic);
  throwsWith(() => probe.readJson(cyclic), 'InvalidArg', /JSON-like value/);
});

test('results: byte-ordered keys, non-finite floats as null, integers, absent optionals', () => {
  const result = probe.sampleResult();
  const { integerKeys, ...rest } = result;
  assert.deepEqual(Object.keys(rest), [
    'B', 'a', 'ab', 'absent', 'belowLargest', 'dataVariant', 'infinity', 'largest', 'nan', 'negative',
    'nested', 'nul\u0000key', 'unitVariant',
  ]);
  assert.equal(result.nan, null);
  assert.equal(result.infinity, null);
  assert.deepEqual(result.nested, [null, 1.5, { x: null }]);
  assert.equal(result.largest, '9223372036854775808');
  assert.equal(typeof result.belowLargest, 'number');
  assert.equal(result.negative, -5);
  assert.equal(result.absent, null);
  assert.equal(result.unitVariant, 'wellPaced');
  assert.deepEqual(result.dataVariant, { ImpossibleLocation: { scene: 2 } });
  // JS lists integer-like keys first, in numeric order.
  assert.deepEqual(Object.keys(integerKeys), ['2', '10']);
});

test("the add-on's Error reaches JS as GenericFailure with its prefix, a plain failure without one", () => {
  throwsWith(() => probe.failWithError('invalid'), 'GenericFailure', "invalid input: unknown template 'x'");
  throwsWith(() => probe.failWithError('other'), 'GenericFailure', 'analysis failed: nothing to analyse');
  throwsWith(() => probe.failPlainly('unknown entity kind'), 'GenericFailure', 'unknown entity kind');
});

test('no C++ exception crosses into JS', () => {
  throwsWith(() => probe.throwNative('bad_alloc'), 'GenericFailure', 'out of memory');
  throwsWith(() => probe.throwNative('other'), 'GenericFailure', /broken invariant/);
});

test('arguments: the first failing one is reported, extras are ignored', () => {
  assert.deepEqual(probe.readTenNumbers(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11), [1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
  throwsWith(() => probe.readTenNumbers(1, 2, 3), 'NumberExpected');
  throwsWith(() => probe.readTextThenNumber(1, 'x'), 'StringExpected');
  assert.deepEqual(probe.readTextThenNumber('x', 1, 'extra'), ['x', 1]);
});

test('an exception pending at the moment of failure is what JS sees', () => {
  const thrown = new RangeError('from the getter');
  const record = { get name() { throw thrown; } };
  assert.throws(() => probe.readRecord(record), (error) => error === thrown);
});
