'use strict';
// Hostile inputs for libquillmark_node: shapes of real manuscripts that once
// cost time growing with the square of their size. Run by hand:
//   node bench/quillmark-hostile.js [--build dir] [case ...]
// Each case runs in a child process of its own, so that the peak memory
// (maxRSS) printed beside its time is that case's alone. `--build` names
// another build folder (the build a change started from, say) to measure
// instead.
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { buildOption } = require('./time-calls');

const root = path.join(__dirname, '..');
const novelsDir = path.join(root, 'corpus', 'novels');
const functions = ['report', 'checkStyle', 'findEchoes', 'sectionArc', 'findRepeats', 'analyzeRhythm',
  'analyzeDialogue', 'sentenceStarters'];

const read = (file) => fs.readFileSync(path.join(novelsDir, file), 'utf8');
const crOnly = (text) => text.replace(/\r?\n/g, '\r');
const novel = () => read('PrideAndPrejudice.txt');
const sixNovels = () => fs.readdirSync(novelsDir).filter((f) => f.endsWith('.txt')).sort().map(read).join('\n\n');

// A sentence of `words` words drawn from the novel's vocabulary, written twice.
function doubledSentence(words) {
  const vocabulary = [...new Set(novel().toLowerCase().match(/[a-z]+/g))];
  const sentence = Array.from({ length: words }, (_, i) => vocabulary[(i * 7919) % vocabulary.length]).join(' ');
  return `${sentence}. ${sentence}.`;
}

// name -> () => [label, call] pairs; each call is timed once after a warm-up
// (the slow ones would take minutes otherwise).
const cases = {
  'novel-lf': () => functions.map((name) => [name, (q, text = novel()) => () => q[name](text)]),
  'novel-cr': () => functions.map((name) => [name, (q, text = crOnly(novel())) => () => q[name](text)]),
  'six-lf': () => ['checkStyle', 'findEchoes', 'findRepeats'].map((name) => [name, (q, text = sixNovels()) => () => q[name](text)]),
  'six-cr': () => ['checkStyle', 'findEchoes', 'findRepeats'].map((name) => [name, (q, text = crOnly(sixNovels())) => () => q[name](text)]),
  'ten-mb-one-line': () => [['checkStyle', (q) => {
    const line = sixNovels().replace(/\s+/g, ' ');
    const text = line.repeat(Math.ceil(10e6 / line.length)).slice(0, 10e6);
    return () => q.checkStyle(text);
  }]],
  'quotes-one-line': () => [['findRepeats', (q, text = '\u201ca \u2018b '.repeat(174762)) => () => q.findRepeats(text)]],
  'tics-identical': () => [['checkStyle 300,000 x "you know"', (q, tics = new Array(300000).fill('you know')) => () => q.checkStyle('', { tics })]],
  'tics-distinct': () => [['checkStyle 300,000 x "the w<i>"', (q, tics = Array.from({ length: 300000 }, (_, i) => `the w${i}`)) => () => q.checkStyle('', { tics })]],
  'tics-metacharacters': () => [['checkStyle novel, 1,000,000 tics', (q, text = novel(),
    tics = Array.from({ length: 1000000 }, (_, i) => `(a+${i}|[b*]? \\d{2}$ ${i % 97}.*`)) => () => q.checkStyle(text, { tics })]],
  'repeats-doubled-16000': () => [['findRepeats maxWords -1', (q, text = doubledSentence(16000)) => () => q.findRepeats(text, { maxWords: -1 })]],
};

function runCase(name, buildDir) {
  const quill = require(path.join(buildDir, 'libquillmark_node.node'));
  for (const [label, prepare] of cases[name]()) {
    const call = prepare(quill);
    call();
    const start = process.hrtime.bigint();
    call();
    const ms = Number(process.hrtime.bigint() - start) / 1e6;
    console.log(`${`${name}: ${label}`.padEnd(56)} ${ms.toFixed(1).padStart(10)} ms`
      + `  maxRSS ${(process.resourceUsage().maxRSS / 1024).toFixed(0)} MiB`);
  }
}

const { buildDir, rest: args } = buildOption(process.argv.slice(2));
if (args[0] === '--case') {
  runCase(args[1], buildDir);
} else {
  for (const name of args.length ? args : Object.keys(cases)) {
    process.stdout.write(execFileSync(process.execPath, [__filename, '--build', buildDir, '--case', name], { encoding: 'utf8' }));
  }
}
