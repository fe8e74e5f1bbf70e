'use strict';
// Long arrays are read in steps by compiled flatteners; whatever is unusual in
// them hands the reading on to the element reader from where the step stopped,
// so results, errors and the getters and traps that run are those of reading
// element by element. Arrays of fewer than 12 tuples, 48 strings or 2 records
// are read element by element, and serve as the reference.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass, loadProbe } = require('./addons');

const plotglass = loadPlotglass();
const probe = loadProbe();

const scene = (sceneId) => ({
  sceneId, dialogueRatio: (sceneId % 7) / 10, isTalkingHead: sceneId % 5 === 0, velocity: 5 + (sceneId % 11),
  wordCount: 400 + sceneId, entityDensity: sceneId / 3, nounDensity: 12.5, informationNovelty: 0.25,
  actionDensity: (sceneId % 4) / 3,
});
const scenes = (count) => Array.from({ length: count }, (_, index) => scene(index));
const words = (count) => Array.from({ length: count }, (_, index) => `w${index}`);
const items = (count) => Array.from({ length: count }, (_, index) => [`promise ${index}`, index]);

const outcome = (run) => {
  try {
    return { result: run() };
  } catch (error) {
    return { code: error.code, message: error.message };
  }
};
const errorOf = (run) => {
  const { code, message } = outcome(run);
  assert.ok(code !== undefined || message !== undefined, 'expected an error');
  return { code, message };
};

// The per-scene values of aggregatePacing, which show every record as read.
const perScene = (result) => ({
  velocity: result.perSceneVelocity, dialogue: result.perSceneDialogueRatio, entities: result.perSceneEntityDensity,
  action: result.perSceneActionDensity, novelty: result.perSceneNovelty, label: result.perSceneLabel,
  talkingHeads: result.talkingHeadScenes,
});
const perSceneOneByOne = (records) => {
  const parts = records.map((record) => perScene(plotglass.aggregatePacing([record])));
  return Object.fromEntries(Object.keys(parts[0]).map((key) => [key, parts.flatMap((part) => part[key])]));
};

test('long arrays give what each element read alone gives, across steps and numbers as Node-API reads them', () => {
  const records = scenes(1100);
  records[3] = { ...records[3], sceneId: -1.5, wordCount: 2 ** 32 + 7.9, isTalkingHead: true };
  assert.deepEqual(perScene(plotglass.aggregatePacing(records)), perSceneOneByOne(records));
  assert.ok(plotglass.aggregatePacing(records).talkingHeadScenes.includes(2 ** 32 - 1));

  const texts = [...words(2100), ...Array.from({ length: 600 }, (_, index) => `${index} `.padEnd(60, 'x'))];
  assert.deepEqual(probe.readTextArray(texts), texts);

  // Tuples of 2,100 promises and of 30 stall zones, and the same in pieces of ten.
  const descriptions = ([promises, stalls]) =>
    plotglass.analyzeGaps(promises, [], stalls, [], 3000, 2900).gaps.map((gap) => gap.description);
  const tuples = [items(2100), Array.from({ length: 30 }, (_, index) => [index * 3, index * 3 + 2])];
  const pieces = Array.from({ length: 210 }, (_, piece) => tuples.map((list) => list.slice(piece * 10, piece * 10 + 10)));
  assert.deepEqual(descriptions(tuples).sort(), pieces.flatMap(descriptions).sort());
});

test('each element is read once, in order, and fails as element-by-element reading fails it', () => {
  // A getter answering a valid value once and a wrong one after.
  const fickle = (object, key, first, then, log) => {
    let reads = 0;
    Object.defineProperty(object, key, {
      get() { log.push(String(key)); return reads++ === 0 ? first : then; },
      enumerable: true,
    });
  };
  const cases = [
    {
      name: 'a record getter, then a missing field further on',
      run: (log) => {
        const records = scenes(16);
        fickle(records[0], 'velocity', 10, 'ten', log);
        delete records[15].wordCount;
        return plotglass.aggregatePacing(records);
      },
      reads: ['velocity'], code: 'InvalidArg', message: 'Missing field `wordCount`',
    },
    {
      name: 'an element getter, then a number among the words',
      run: (log) => {
        const list = words(60);
        fickle(list, 0, 'w0', 7, log);
        list[59] = 5;
        return plotglass.wordFrequenciesFromWords(list, 3);
      },
      reads: ['0'], code: 'StringExpected', message: 'Failed to convert JavaScript value `Number 5` into a native string',
    },
    {
      name: 'an element getter, then a short tuple',
      run: (log) => {
        const promises = items(16);
        fickle(promises, 0, ['p0', 0], 7, log);
        promises[15] = ['short'];
        return plotglass.analyzeGaps(promises, [], [], [], 20, 10);
      },
      reads: ['0'], code: 'InvalidArg', message: 'Array length < 2',
    },
    {
      name: 'a field that fails after fields read before it',
      run: (log) => {
        const records = scenes(30);
        fickle(records[20], 'dialogueRatio', 0.5, 0.5, log);
        records[20].velocity = 'fast';
        return plotglass.aggregatePacing(records);
      },
      reads: ['dialogueRatio'], code: 'NumberExpected',
      message: 'Failed to convert JavaScript value `String` into a native 64-bit float on PacingMetricsInput.velocity',
    },
    {
      name: 'a proxy tuple, whose traps never run',
      run: (log) => {
        const promises = items(20);
        promises[13] = new Proxy(['p', 1], { get: (target, key) => { log.push(String(key)); return target[key]; } });
        return plotglass.analyzeGaps(promises, [], [], [], 20, 10);
      },
      reads: [], code: 'ArrayExpected', message: 'Failed to get Array length',
    },
    {
      name: 'a revoked proxy tuple',
      run: () => {
        const promises = items(20);
        const { proxy, revoke } = Proxy.revocable(['p', 1], {});
        revoke();
        promises[13] = proxy;
        return plotglass.analyzeGaps(promises, [], [], [], 20, 10);
      },
      reads: [], code: 'ArrayExpected', message: 'Failed to get Array length',
    },
    {
      name: 'a hole read through the array\'s prototype',
      run: (log) => {
        const records = scenes(30);
        const prototype = Object.create(Array.prototype);
        Object.defineProperty(prototype, 20, { get: () => { log.push('20'); return scene(20); } });
        Object.setPrototypeOf(records, prototype);
        delete records[20];
        return perScene(plotglass.aggregatePacing(records)).velocity;
      },
      reads: ['20'], result: perSceneOneByOne(scenes(30)).velocity,
    },
    {
      name: 'element getters interleaved with the fields of the elements before them',
      run: (log) => {
        const records = scenes(30);
        const watched = (index) => {
          const record = scene(index);
          Object.defineProperty(record, 'actionDensity', { get: () => { log.push(`actionDensity ${index}`); return 0; } });
          return record;
        };
        records[0] = watched(0);
        Object.defineProperty(records, 1, { get: () => { log.push('element 1'); return watched(1); } });
        return perScene(plotglass.aggregatePacing(records)).action.slice(0, 2);
      },
      reads: ['actionDensity 0', 'element 1', 'actionDensity 1'], result: [0, 0],
    },
    {
      name: 'a primitive among records, whose fields come from its prototype',
      run: (log) => {
        const records = scenes(30);
        records[7] = 7;
        const fields = Object.keys(scene(7));
        for (const key of fields) {
          Object.defineProperty(Number.prototype, key, {
            get() { log.push(key); return scene(7)[key]; }, configurable: true,
          });
        }
        try {
          return perScene(plotglass.aggregatePacing(records)).velocity;
        } finally {
          for (const key of fields) delete Number.prototype[key];
        }
      },
      reads: Object.keys(scene(7)), result: perSceneOneByOne(scenes(30)).velocity,
    },
  ];
  for (const { name, run, reads, ...expected } of cases) {
    const log = [];
    const { result, code, message } = outcome(() => run(log));
    assert.deepEqual(log, reads, name);
    if ('result' in expected) assert.deepEqual(result, expected.result, name);
    else assert.deepEqual({ code, message }, expected, name);
  }
});

test('unusual elements in long arrays fail as the same element alone', () => {
  // Each spoils one record and answers its index.
  const records = {
    'a wrong kind': (list) => { list[20].dialogueRatio = '0.5'; return 20; },
    'a missing field': (list) => { delete list[20].velocity; return 20; },
    'a null field': (list) => { list[20].isTalkingHead = null; return 20; },
    'a hole': (list) => { delete list[20]; return 20; },
    'a number record': (list) => { list[20] = 7; return 20; },
    'a bad record past the first step': (list) => { list.push(...scenes(700)); list[650] = {}; return 650; },
  };
  for (const [name, spoil] of Object.entries(records)) {
    const list = scenes(30);
    const bad = spoil(list);
    const alone = bad in list ? [list[bad]] : new Array(1);
    assert.deepEqual(errorOf(() => plotglass.aggregatePacing(list)), errorOf(() => plotglass.aggregatePacing(alone)), name);
  }
  const tuples = {
    'a proxy tuple': new Proxy(['p', 1], {}),
    'a short tuple': ['p'],
    'a wrong kind': ['p', '1'],
    'an object': { 0: 'p', 1: 1, length: 2 },
    'a hole': undefined,
  };
  for (const [name, tuple] of Object.entries(tuples)) {
    const promises = items(30);
    promises[12] = tuple;
    if (tuple === undefined) delete promises[12];
    const alone = tuple === undefined ? new Array(1) : [tuple];
    const gapsOf = (list) => plotglass.analyzeGaps(list, [], [], [], 100, 80);
    assert.deepEqual(errorOf(() => gapsOf(promises)), errorOf(() => gapsOf(alone)), name);
  }
  for (const bad of [undefined, 7, null, { toString: () => 'x' }]) {
    const list = words(80);
    list[65] = bad;
    assert.deepEqual(errorOf(() => probe.readTextArray(list)), errorOf(() => probe.readTextArray([bad])));
  }
  // A proxy for the array itself is no array to Node-API: read as before.
  assert.deepEqual(errorOf(() => plotglass.aggregatePacing(new Proxy(scenes(30), {}))),
                   errorOf(() => plotglass.aggregatePacing(new Proxy([], {}))));
});

test('long string arrays: texts beyond ASCII, surrogate pairs cut between texts, long texts among short ones', () => {
  const pieces = ['a', '', 'caf\u00e9', '\u{1D11E}', 'x\uD834', '\uDD1E', '', '\uD834', '', '\uDD1Ey', 'lone\uDC00',
    '\u{1F600}\u{1F600}', 'end\uD800', '\uDC00 after', 'x\uD800'];
  const short = Array.from({ length: 100 }, (_, index) => pieces[index % pieces.length]);
  const long = (index) => `long ${index} \u00e9`.repeat(20);
  const arrays = {
    'short texts': short,
    'a long text after enough short ones, then short ones again': [...short.slice(0, 60), long(1), '\uDD1E', ...short],
    'a long text early': [...short.slice(0, 5), long(2), ...short],
    'long texts from the start': [long(3), ...short, long(4)],
    'texts filling a step': Array.from({ length: 400 }, (_, index) => `${index}`.padEnd(64, '\u00e9')),
  };
  for (const [name, texts] of Object.entries(arrays)) {
    assert.deepEqual(probe.readTextArray(texts), texts.map((text) => text.toWellFormed()), name);
  }
});

test('a getter that calls back into a bulk reader leaves the outer reading whole', () => {
  const records = scenes(40);
  const inner = scenes(600).map((record) => ({ ...record, velocity: 99 }));
  let innerVelocity;
  Object.defineProperty(records[25], 'velocity', {
    get: () => { innerVelocity = plotglass.aggregatePacing(inner).averageVelocity; return 5 + (25 % 11); },
  });
  assert.deepEqual(perScene(plotglass.aggregatePacing(records)), perScene(plotglass.aggregatePacing(scenes(40))));
  assert.equal(innerVelocity, 99);

  const texts = words(300);
  Object.defineProperty(texts, 100, { get: () => { probe.readTextArray(words(500).reverse()); return 'w100'; } });
  assert.deepEqual(probe.readTextArray(texts), words(300));
});

test('no accessor inherited by the arrays the readers build runs', () => {
  // Transparent accessors on Array.prototype[0] and Object.prototype[1],
  // counted while `counting`: the setter defines the element where assignment
  // would have put it, the getter answers a hole of `holey`.
  let counting = false;
  let runs = 0;
  const holey = words(60);
  delete holey[1];
  const filled = words(60);
  filled[1] = 'inherited';
  const accessors = [[Array.prototype, 0], [Object.prototype, 1]];
  const install = () => {
    for (const [prototype, index] of accessors) {
      Object.defineProperty(prototype, index, {
        get() { if (counting) runs++; return this === holey ? 'inherited' : undefined; },
        set(value) {
          if (counting) runs++;
          Object.defineProperty(this, index, { value, writable: true, enumerable: true, configurable: true });
        },
        configurable: true,
      });
    }
  };
  const uninstall = () => { for (const [prototype, index] of accessors) delete prototype[index]; };
  const mixed = [...words(60), 'x'.repeat(300), ...words(60), 'y'.repeat(300)];
  const records = scenes(700);
  records[699].velocity = 'fast';
  const ranges = Array.from({ length: 20 }, (_, index) => [index, index + 1]);
  const [few, many, rankings] = [items(20), items(2100), [words(20), mixed, words(1000)]];
  // Every call reads all its arrays, then fails on a later argument or on its
  // last element, so that nothing but reading runs.
  const calls = [
    { name: 'words', run: () => plotglass.wordFrequenciesFromWords(mixed, 'x'), reads: 0 },
    {
      name: 'a hole in the caller\'s own array, read through the prototype once',
      run: () => plotglass.wordFrequenciesFromWords(holey, 'x'),
      reference: () => plotglass.wordFrequenciesFromWords(filled, 'x'),
      reads: 1,
    },
    { name: 'records', run: () => plotglass.aggregatePacing(records), reads: 0 },
    { name: 'tuples', run: () => plotglass.analyzeGaps(few, many, ranges, few, 'x', 1), reads: 0 },
    { name: 'rankings', run: () => plotglass.reciprocalRankFusion(rankings, 'x', 3), reads: 0 },
  ];
  for (const { name, run, reference = run, reads } of calls) {
    install();
    let withAccessors;
    try {
      counting = true;
      runs = 0;
      withAccessors = outcome(run);
    } finally {
      counting = false;
      uninstall();
    }
    assert.equal(runs, reads, name);
    assert.ok(withAccessors.code, name);
    assert.deepEqual(withAccessors, outcome(reference), name);
  }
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
  for (const call of [(array) => plotglass.analyzeSceneInfoDensity('', array), (array) => plotglass.aggregatePacing(array),
    (array) => plotglass.analyzeGaps(array, [], [], [], 1, 1)]) {
    assert.equal(failure(() => call(sparse)), failure(() => call([,])));
  }
});
