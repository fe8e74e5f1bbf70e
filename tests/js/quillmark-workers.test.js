'use strict';
// All eight functions called from four worker threads at once give the same
// results as on the main thread.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { Worker } = require('node:worker_threads');
const { loadQuillmark } = require('./addons');
const { resultDigests } = require('./quillmark-digests');

const novelsDir = path.join(__dirname, '..', '..', 'corpus', 'novels');
const novels = fs.readdirSync(novelsDir).filter((name) => name.endsWith('.txt')).sort()
  .map((name) => path.join(novelsDir, name));

test('four workers at once match the main thread on every novel', async () => {
  assert.ok(novels.length > 0, 'the corpus has novels');
  const expected = resultDigests(loadQuillmark(), novels);
  assert.equal(Object.keys(expected).length, novels.length * 8);

  const source = `
    const { parentPort, workerData } = require('node:worker_threads');
    const quill = require(workerData.addons).loadQuillmark();
    const { resultDigests } = require(workerData.digests);
    parentPort.postMessage(resultDigests(quill, workerData.novels));`;
  const runs = Array.from({ length: 4 }, (_, index) => new Promise((resolve, reject) => {
    // Each worker takes the novels in a different order, so that different
    // texts and functions overlap in time.
    const order = [...novels.slice(index), ...novels.slice(0, index)];
    const workerData = { addons: require.resolve('./addons'), digests: require.resolve('./quillmark-digests'), novels: order };
    const worker = new Worker(source, { eval: true, workerData });
    worker.once('message', resolve);
    worker.once('error', reject);
  }));
  for (const result of await Promise.all(runs)) assert.deepEqual(result, expected);
});
