'use strict';
// Whatever a host puts on the prototypes after the add-ons load (accessors on
// element keys or on the keys of a result, a proxy between Array.prototype and
// Object.prototype, frozen intrinsics), every result is the one it is without
// it, and nothing a host put there runs during a call. Each host state lives
// in a worker thread or a process of its own, so that the damage stays there.
const test = require('node:test');
const assert = require('node:assert/strict');
const { spawnSync } = require('node:child_process');
const { Worker } = require('node:worker_threads');
const { load, results } = require('./route-calls');

// Each installs its damage, calling `run()` whenever a trap or an accessor of
// it runs, and answers how to take it away.
const hostStates = {
  'accessors on Array.prototype[0] and Object.prototype[1]': `
    for (const [prototype, key] of [[Array.prototype, 0], [Object.prototype, 1]]) {
      Object.defineProperty(prototype, key, { get() { run(); }, set(value) { run(); }, configurable: true });
    }
    return () => { delete Array.prototype[0]; delete Object.prototype[1]; };`,
  'accessors on Array.prototype[7], Object.prototype[40] and keys of results': `
    const keys = [[Array.prototype, 7], [Object.prototype, 40], [Object.prototype, 'Anne'], [Object.prototype, 'Name3'],
                  [Object.prototype, 'confidence'], [Object.prototype, 'word']];
    for (const [prototype, key] of keys) {
      Object.defineProperty(prototype, key, { get() { run(); }, set(value) { run(); }, configurable: true });
    }
    return () => { for (const [prototype, key] of keys) delete prototype[key]; };`,
  'a proxy between Array.prototype and Object.prototype': `
    const handler = {};
    for (const trap of ['get', 'set', 'has', 'getOwnPropertyDescriptor', 'defineProperty', 'ownKeys']) {
      handler[trap] = (...args) => { run(); return Reflect[trap](...args); };
    }
    Object.setPrototypeOf(Array.prototype, new Proxy(Object.prototype, handler));
    return () => Object.setPrototypeOf(Array.prototype, Object.prototype);`,
};

// The results with the damage in place, twice (a kind of record is built
// another way the first time its keys are met than later), then without it.
const workerSource = (install) => `
  const { parentPort, workerData } = require('node:worker_threads');
  const { load, results } = require(workerData.calls);
  const loaded = load();
  let count = 0;
  const run = () => { count++; };
  const remove = (() => { ${install} })();
  const first = results(loaded, () => count);
  const second = results(loaded, () => count);
  remove();
  parentPort.postMessage({ first, second, clean: results(loaded) });`;

function inWorker(install) {
  return new Promise((resolve, reject) => {
    const workerData = { calls: require.resolve('./route-calls') };
    const worker = new Worker(workerSource(install), { eval: true, workerData });
    worker.once('message', resolve);
    worker.once('error', reject);
  });
}

const expected = results(load());
const names = Object.keys(expected);

test('the calls answer results of some size, and maps with keys a plain assignment would get wrong', () => {
  for (const name of names) assert.ok(!expected[name].result.startsWith('threw'), `${name}: ${expected[name].result}`);
  assert.ok(expected.checkStyle.result.length > 1000 && expected.report.result.length > 1000);
  const odd = ['1', 'Anne', 'Bob', '__proto__', 'constructor', 'toString'];
  assert.deepEqual(Object.keys(JSON.parse(expected['buildCharacterGenderMap, 6 names'].result)), odd);
  const many = Object.keys(JSON.parse(expected['buildCharacterGenderMap, 40 names'].result));
  assert.equal(many.length, 40);
  assert.deepEqual(many.filter((key) => odd.includes(key)), odd);
});

for (const [state, install] of Object.entries(hostStates)) {
  const outcome = inWorker(install);
  for (const name of names) {
    test(`${state}: ${name}`, async () => {
      const { first, second, clean } = await outcome;
      assert.deepEqual([first[name], second[name]], [expected[name], expected[name]]);
      assert.deepEqual(clean[name], expected[name]);
    });
  }
}

test('with frozen intrinsics, every result is the same', () => {
  const source = `
    const { load, results } = require(${JSON.stringify(require.resolve('./route-calls'))});
    process.stdout.write(JSON.stringify(results(load())));`;
  const child = spawnSync(process.execPath, ['--frozen-intrinsics', '--no-warnings', '-e', source], { encoding: 'utf8' });
  assert.equal(child.status, 0, child.stderr);
  assert.deepEqual(JSON.parse(child.stdout), expected);
});
