'use strict';
// The one route of results into JS: the rules of the JSON-like value hold,
// and nothing done to built-ins after the add-ons load changes a result.
const test = require('node:test');
const assert = require('node:assert/strict');
const { Worker } = require('node:worker_threads');
const { loadProbe } = require('./addons');

const probe = loadProbe();

test('-0, an own "__proto__", a stray byte and texts beyond ASCII cross as they are', () => {
  const result = probe.routeSample();
  assert.ok(Object.is(result.negativeZero, -0));
  assert.ok(Object.hasOwn(result, '__proto__'));
  assert.equal(Object.getPrototypeOf(result), Object.prototype);
  assert.equal(result['__proto__'], 'own');
  assert.equal(result.strayByte, 'a\uFFFDb');
  assert.equal(result.beyondAscii, 'caf\u00e9 \u{1D11E}');
  assert.deepEqual(Object.keys(result), ['__proto__', 'beyondAscii', 'negativeZero', 'records', 'strayByte']);
  const [first, second, odd, empty] = result.records;
  assert.deepEqual([first, second], [{ x: 1, y: 'one' }, { x: 2, y: 'two' }]);
  assert.deepEqual(Object.keys(odd), ['__proto__', 'z']);
  assert.ok(Array.isArray(odd['__proto__']));
  assert.equal(Object.getPrototypeOf(odd), Object.prototype);
  assert.deepEqual(Object.keys(empty), []);
});

// The joined texts of a long result cross in pieces cut between texts: many
// short texts span several, and a text longer than a piece is one alone.
test('an array of texts, short or long, keeps a stray byte, texts beyond ASCII, empty texts and U+0000', () => {
  const sample = ['plain', '', 'a\uFFFDb', 'caf\u00e9 \u{1D11E}', 'nul\u0000in'];
  const long = `${'x'.repeat(70000)}\u2019`;
  for (const [copies, extra] of [[0, ''], [1, ''], [40, ''], [4000, ''], [3, long]]) {
    const expected = Array.from({ length: copies }, () => [...sample, extra]).flat();
    assert.deepEqual(probe.textList(copies, extra), [expected, 'after'], `${copies} x ${extra.length}`);
  }
});

test('a map keyed by data, short or long, keeps every key its own, stray bytes and "__proto__" included', () => {
  for (const padding of [0, 40]) {
    const map = probe.textMap(padding);
    const pads = Array.from({ length: padding }, (_, index) => `pad${index}`);
    const named = ['plain', '', 'a\uFFFDb', 'caf\u00e9 \u{1D11E}', 'nul\u0000in', '__proto__'];
    const keys = [...named, '10', '2', 'toString', ...pads];
    assert.deepEqual(Object.keys(map), ['2', '10', ...named, 'toString', ...pads], `${padding}`);
    assert.deepEqual(keys.map((key) => map[key]), keys.map((_, index) => index));
    assert.equal(Object.getPrototypeOf(map), Object.prototype);
    assert.ok(Object.hasOwn(map, '__proto__') && Object.hasOwn(map, 'toString'));
  }
});

test('a JS value read and handed back keeps its keys, order and kinds', () => {
  const value = JSON.parse('{"__proto__": {"b": [1, -2, 2.5, "x\\u0000y"]}, "10": true, "2": null, "a": {}}');
  const back = probe.readJson(value);
  assert.deepEqual(Object.keys(back), ['2', '10', '__proto__', 'a']);
  assert.ok(Object.hasOwn(back, '__proto__'));
  assert.deepEqual(back['__proto__'], { b: [1, -2, 2.5, 'x\u0000y'] });
});

// In a worker, so that the damage stays there: the add-ons load, then every
// built-in the route could reach for is broken, and the results stay the same.
test('built-ins broken after load change no result, in a worker thread', async () => {
  const source = `
    const { parentPort, workerData } = require('node:worker_threads');
    const addons = require(workerData.addons);
    const probe = addons.loadProbe();
    const quill = addons.loadQuillmark();
    const plotglass = addons.loadPlotglass();
    const text = 'He said, "Quite very honestly, it was the only way." She really wanted to go. '.repeat(40);
    const run = () => [
      probe.routeSample(), probe.sampleResult(), quill.checkStyle(text), quill.findRepeats(text), quill.report(text),
      plotglass.analyzeSyntaxTension(text), plotglass.extractDialogue(text, 3, ['Anne']),
      plotglass.aggregatePacing([{ sceneId: 1, dialogueRatio: 0.5, isTalkingHead: false, velocity: 2, wordCount: 10,
                                   entityDensity: 1, nounDensity: 1, informationNovelty: 0.5, actionDensity: 0.1 }]),
      plotglass.analyzeSceneInfoDensity(text, ['way', 'go']),
      plotglass.reciprocalRankFusion([['a', 'b'], ['b', 'c']], 60, 10),
    ];
    const before = JSON.stringify(run());
    const stringify = JSON.stringify;
    String.prototype.slice = () => 'broken';
    String.prototype.substring = () => 'broken';
    Function.prototype.call = function () { return 'broken'; };
    Function.prototype.bind = function () { return () => 'broken'; };
    Array.isArray = () => false;
    Reflect.defineProperty = () => false;
    Object.defineProperty(Object.prototype, 'rule', { set() {}, get() { return 'broken'; }, configurable: true });
    globalThis.Array = function () { return ['broken']; };
    globalThis.Float64Array = function () { return ['broken']; };
    JSON.parse = () => 'broken';
    const after = stringify(run());
    delete Object.prototype.rule;
    parentPort.postMessage({ same: before === after, before: before.length, after: after.length });`;
  const result = await new Promise((resolve, reject) => {
    const worker = new Worker(source, { eval: true, workerData: { addons: require.resolve('./addons') } });
    worker.once('message', resolve);
    worker.once('error', reject);
  });
  assert.ok(result.before > 1000);
  assert.ok(result.same, `results differ after the damage (${result.after} characters)`);
});

test('a map of many keys keeps them all, in byte order, "__proto__" as its own', () => {
  const keys = Array.from({ length: 300 }, (_, index) => `key${String(index).padStart(3, '0')}`);
  const text = `{${keys.map((key, index) => `"${key}": ${index}`).join(', ')}, "__proto__": "own"}`;
  const back = probe.readJson(JSON.parse(text));
  assert.deepEqual(Object.keys(back), ['__proto__', ...keys]);
  assert.ok(Object.hasOwn(back, '__proto__'));
  assert.equal(Object.getPrototypeOf(back), Object.prototype);
  assert.equal(back.key299, 299);
});

test('maps of long keys, met again within a result and across results, keep them all', () => {
  // Keys of 8 KiB, too long together for the compiled builder of a shape.
  const keys = ['a', 'b', 'c'].map((letter) => letter.repeat(8192));
  const map = Object.fromEntries(keys.map((key, index) => [key, index]));
  const entries = keys.map((key, index) => [key, index]);
  for (let call = 0; call < 3; ++call) {
    assert.deepEqual(Object.entries(probe.readJson(map)), entries);
    for (const each of probe.readJson([map, map])) assert.deepEqual(Object.entries(each), entries);
  }
});
