'use strict';
// The grammar check seen from JS: findings in UTF-16 offsets, keys in order.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { Worker } = require('node:worker_threads');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

const spans = (text) => plotglass.checkGrammar(text).map(({ kind, utf16Start, utf16End }) => [kind, utf16Start, utf16End]);

test('checkGrammar: one object per finding, keys in declaration order', () => {
  const findings = plotglass.checkGrammar('The the  adress');
  assert.deepEqual(findings.map(Object.keys), Array(3).fill(['kind', 'utf16Start', 'utf16End', 'message', 'replacements']));
  assert.deepEqual(findings[0], {
    kind: 'repetition', utf16Start: 4, utf16End: 7, message: 'Repeated word \u2018the\u2019.', replacements: [],
  });
  assert.deepEqual(findings[1], {
    kind: 'whitespace', utf16Start: 8, utf16End: 9, message: 'Multiple spaces.', replacements: [''],
  });
  assert.equal(findings[2].message, '\u2018adress\u2019 is not in the local dictionary.');
  assert.equal(findings[2].replacements[0], 'address');
  assert.ok(findings[2].replacements.length <= 3);
});

test('checkGrammar: the spans a JS editor underlines', () => {
  const cases = [
    ['', []],
    ['123 456', []],
    ['the, the', []],
    ['the-the', []],
    ['so so\nso', [['repetition', 3, 5], ['repetition', 6, 8]]],
    ['a   b\t\tc\u00a0 d', [['whitespace', 2, 4]]],
    ['wrold wrold', [['spelling', 0, 5], ['repetition', 6, 11], ['spelling', 6, 11]]],
    ['\u{1F600} the the', [['repetition', 7, 10]]],
    ['\u00e9 the the', [['repetition', 6, 9]]],
    ['\u2018wrold\u2019 dogs\' dogs', [['spelling', 1, 6]]],
  ];
  for (const [text, expected] of cases) {
    assert.deepEqual(spans(text), expected, JSON.stringify(text));
  }
});

test('checkGrammar: a text argument is required', () => {
  assert.throws(() => plotglass.checkGrammar(), { code: 'StringExpected' });
  assert.throws(() => plotglass.checkGrammar(42), { code: 'StringExpected' });
});

test('checkGrammar: four workers at once, then the main thread, find the same', async () => {
  // Suggestions are kept for the whole process: the workers fill that store
  // together, each taking the parts of the novel in its own order.
  const novel = fs.readFileSync(path.join(__dirname, '..', '..', 'corpus', 'novels', 'PrideAndPrejudice.txt'), 'utf8');
  const parts = Array.from({ length: 8 }, (_, i) => novel.slice(Math.floor((i * novel.length) / 8), Math.floor(((i + 1) * novel.length) / 8)));
  const source = `
    const { parentPort, workerData } = require('node:worker_threads');
    const { checkGrammar } = require(workerData.addons).loadPlotglass();
    const order = workerData.parts.map((_, i) => (i + workerData.worker * 3) % workerData.parts.length);
    const found = [];
    for (const i of order) found[i] = checkGrammar(workerData.parts[i]);
    parentPort.postMessage(found);`;
  const runs = Array.from({ length: 4 }, (_, worker) => new Promise((resolve, reject) => {
    const thread = new Worker(source, { eval: true, workerData: { addons: require.resolve('./addons'), parts, worker } });
    thread.once('message', resolve);
    thread.once('error', reject);
  }));
  const results = await Promise.all(runs);
  const expected = parts.map((part) => plotglass.checkGrammar(part));
  assert.ok(expected.flat().some(({ kind, replacements }) => kind === 'spelling' && replacements.length > 0));
  for (const found of results) assert.deepEqual(found, expected);
});
