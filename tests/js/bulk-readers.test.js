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
