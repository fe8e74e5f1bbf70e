'use strict';
// Long arrays are read in one step; whatever is unusual in them sends the
// reading back element by element, so results and errors are those of a
// short array of the same elements.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

const scene = (sceneId) => ({
  sceneId, dialogueRatio: (sceneId % 7) / 10, isTalkingHead: sceneId % 5 === 0, velocity: 5 + (sceneId % 11),
  wordCount: 400 + sceneId, entityDensity: sceneId / 3, nounDensity: 12.5, informationNovelty: 0.25,
  actionDensity: (sceneId % 4) / 3,
});
const scenes = (count) => Array.from({ length: count }, (_, index) => scene(index));

const errorOf = (run) => {
  try {
    run();
  } catch (error) {
    return { code: error.code, message: error.message };
  }
  assert.fail('expected an error');
};

test('long and short record arrays give the same results, numbers as Node-API reads them', () => {
  const long = scenes(40).map((record, index) => ({ ...record, isTalkingHead: index === 3 || (index < 10 && record.isTalkingHead) }));
  long[3] = { ...long[3], sceneId: -1.5, wordCount: 2 ** 32 + 7.9 };
  const viaShort = plotglass.aggregatePacing(long.slice(0, 10));
  const viaLong = plotglass.aggregatePacing(long);
  assert.ok(viaShort.talkingHeadScenes.includes(2 ** 32 - 1));
  assert.deepEqual(viaLong.talkingHeadScenes, viaShort.talkingHeadScenes);
  assert.deepEqual(viaLong.perSceneVelocity.slice(0, 10), viaShort.perSceneVelocity);
  assert.deepEqual(viaLong.perSceneDialogueRatio.slice(0, 10), viaShort.perSceneDialogueRatio);
});

test('a long record array with anything unusual reads as element by element', () => {
  const cases = {
    'a wrong kind': (records) => { records[20].dialogueRatio = '0.5'; },
    'a missing field': (records) => { delete records[20].velocity; },
    'a null field': (records) => { records[20].isTalkingHead = null; },
    'a hole': (records) => { delete records[20]; },
    'a null record': (records) => { records[20] = null; },
    'a number record': (records) => { records[20] = 7; },
  };
  for (const [name, spoil] of Object.entries(cases)) {
    const long = scenes(30);
    spoil(long);
    const short = 20 in long ? [long[20]] : new Array(1);
    assert.deepEqual(errorOf(() => plotglass.aggregatePacing(long)), errorOf(() => plotglass.aggregatePacing(short)),
                     name);
  }
});

test('getters and proxies in a long array are read as they read one by one', () => {
  const plain = scenes(30);
  const calls = [];
  const withGetter = scenes(30);
  Object.defineProperty(withGetter[5], 'velocity', { get() { calls.push('velocity'); return 9; }, enumerable: true });
  plain[5].velocity = 9;
  withGetter[6] = new Proxy(withGetter[6], {});
  assert.deepEqual(plotglass.aggregatePacing(withGetter), plotglass.aggregatePacing(plain));
  assert.deepEqual(calls, ['velocity']);
  // A proxy for the array itself is no plain array: read as before.
  assert.deepEqual(errorOf(() => plotglass.aggregatePacing(new Proxy(scenes(30), {}))),
                   errorOf(() => plotglass.aggregatePacing(new Proxy([], {}))));
});

test('long string arrays: texts beyond ASCII, lone surrogates, and the errors of a bad element', () => {
  const nouns = Array.from({ length: 40 }, (_, index) => `noun${index}`);
  nouns[3] = 'caf\u00e9';
  nouns[4] = '\u{1D11E}clef';
  nouns[5] = 'lone\uD800';
  nouns[6] = '\uDC00';
  const viaLong = plotglass.analyzeSceneInfoDensity('The cat sat.', nouns).seenNouns;
  const viaShort = nouns.flatMap((noun) => plotglass.analyzeSceneInfoDensity('', [noun]).seenNouns);
  assert.deepEqual(new Set(viaLong), new Set([...viaShort, ...plotglass.analyzeSceneInfoDensity('The cat sat.', []).seenNouns]));
  for (const bad of [undefined, 7, null, { toString: () => 'x' }]) {
    const long = nouns.slice();
    long[25] = bad;
    assert.deepEqual(errorOf(() => plotglass.analyzeSceneInfoDensity('', long)),
                     errorOf(() => plotglass.analyzeSceneInfoDensity('', [bad])));
  }
});

test('long tuple arrays: results as one by one, and every unusual tuple fails as it always has', () => {
  const items = (prefix) => Array.from({ length: 30 }, (_, index) => [`${prefix} ${index}`, index * 3, 'ignored']);
  const stalls = Array.from({ length: 30 }, (_, index) => [index, index + 2]);
  const gapsOf = (promises, decisions, ranges, ironies) =>
    plotglass.analyzeGaps(promises, decisions, ranges, ironies, 100, 80);
  const long = gapsOf(items('promise'), items('decision'), stalls, items('irony'));
  const pieces = [0, 10, 20].map((from) => gapsOf(items('promise').slice(from, from + 10),
    items('decision').slice(from, from + 10), stalls.slice(from, from + 10), items('irony').slice(from, from + 10)));
  const descriptions = (result) => result.gaps.map((gap) => gap.description).sort();
  assert.deepEqual(descriptions(long), pieces.flatMap(descriptions).sort());

  const spoilt = {
    'a proxy tuple': new Proxy(['p', 1], {}),
    'a short tuple': ['p'],
    'a wrong kind': ['p', '1'],
    'an object': { 0: 'p', 1: 1, length: 2 },
    'a hole': undefined,
  };
  for (const [name, tuple] of Object.entries(spoilt)) {
    const promises = items('promise');
    promises[12] = tuple;
    if (tuple === undefined) delete promises[12];
    const one = tuple === undefined ? new Array(1) : [tuple];
    assert.deepEqual(errorOf(() => gapsOf(promises, [], [], [])), errorOf(() => gapsOf(one, [], [], [])), name);
  }
});

test('long string arrays cut surrogate pairs, texts beyond ASCII and empty texts as each text alone', () => {
  const { loadProbe } = require('./addons');
  const probe = loadProbe();
  const texts = ['a', '', 'caf\u00e9', '\u{1D11E}', 'x\uD834', '\uDD1E', '', '\uD834', '', '\uDD1Ey', 'lone\uDC00',
    '\u{1F600}\u{1F600}', 'end\uD800', 'long \u00e9'.repeat(100), '\uDC00 after a long text', 'x\uD800',
    '\uD83D'.repeat(300), '\uDE00y'];
  const long = [...texts, ...texts, ...Array.from({ length: 10 }, (_, index) => `plain ${index}`)];
  assert.ok(long.length >= 16);
  assert.deepEqual(probe.readTextArray(long), long.map((text) => text.toWellFormed()));
});

test('a sparse array of the longest length fails at its first hole, with no room made for its length', () => {
  const sparse = [];
  sparse.length = 2 ** 32 - 1;
  const failure = (run) => {
    try {
      run();
    } catch (error) {
      return `${error.constructor.name} ${error.code} ${error.message}`;
    }
    return 'no failure';
  };
  for (const call of [(array) => plotglass.analyzeSceneInfoDensity('', array), (array) => plotglass.aggregatePacing(array)]) {
    assert.equal(failure(() => call(sparse)), failure(() => call([,])));
  }
});
