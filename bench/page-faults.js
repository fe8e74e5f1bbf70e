'use strict';
// Fresh memory per call: the page faults and kernel time each call costs, for
// the libquillmark_node functions over the six corpus novels as one text and
// over Pride and Prejudice (their calls alternating), and for analyzeGaps as its
// result grows. Run by hand:
//   node bench/page-faults.js [--build DIR] [calls] [suite or function ...]
// Suites: `quillmark` (its eight functions, or name some of them) and `gaps`,
// both by default. `--build` names another build folder (the build a change
// started from, say) to measure instead; run both builds the same way and
// compare. Each quillmark function runs in a child process of its own, so that
// what it faults is its own and not the leftovers of another; the gaps sizes
// share one process, each called 10 x `calls` times. Each line gives, over the
// calls after warm-up calls, the median (and the range) of the minor page
// faults of one call, and the median kernel (system) CPU milliseconds and wall
// milliseconds, from process.resourceUsage() and the clock around the call.
// `quillmark` adds the six novels' cost per byte relative to Pride and
// Prejudice's (1.0 is linear); `gaps` the cost of each size relative to 160
// items a list.
const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { buildOption } = require('./time-calls');

const root = path.join(__dirname, '..');
const quillmarkFunctions = ['report', 'checkStyle', 'findEchoes', 'sectionArc', 'findRepeats', 'analyzeRhythm',
  'analyzeDialogue', 'sentenceStarters'];
const gapSizes = [80, 120, 140, 150, 160, 180, 200, 240, 320];
const warmUps = 3;

// { faults, systemMs, ms } of one call of `run`.
function measureOnce(run) {
  const before = process.resourceUsage();
  const start = process.hrtime.bigint();
  run();
  const ms = Number(process.hrtime.bigint() - start) / 1e6;
  const after = process.resourceUsage();
  return {
    faults: after.minorPageFault - before.minorPageFault,
    systemMs: (after.systemCPUTime - before.systemCPUTime) / 1000,
    ms,
  };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The summary of each case over `calls` rounds, the cases' calls alternating.
function measureAlternating(runs, calls) {
  for (let round = 0; round < warmUps; ++round) for (const run of runs) run();
  const samples = runs.map(() => []);
  for (let call = 0; call < calls; ++call) runs.forEach((run, index) => samples[index].push(measureOnce(run)));
  return samples.map((list) => {
    const faults = list.map((sample) => sample.faults);
    return {
      faults: median(faults),
      fewest: Math.min(...faults),
      most: Math.max(...faults),
      systemMs: median(list.map((sample) => sample.systemMs)),
      ms: median(list.map((sample) => sample.ms)),
    };
  });
}

const columns = (m) => `${String(m.faults).padStart(6)} ${`${m.fewest}-${m.most}`.padStart(11)} `
  + `${m.systemMs.toFixed(1).padStart(6)} ${m.ms.toFixed(2).padStart(8)}`;

function readNovels() {
  const novelsDir = path.join(root, 'corpus', 'novels');
  const read = (file) => fs.readFileSync(path.join(novelsDir, file), 'utf8');
  const six = fs.readdirSync(novelsDir).filter((file) => file.endsWith('.txt')).sort().map(read).join('\n\n');
  return { six, novel: read('PrideAndPrejudice.txt') };
}

// One function over the six novels and the reference novel, alternating.
function quillmarkCase(buildDir, name, calls) {
  const quill = require(path.join(buildDir, 'libquillmark_node.node'));
  const { six, novel } = readNovels();
  const [onSix, onNovel] = measureAlternating([() => quill[name](six), () => quill[name](novel)], calls);
  const perByte = (onSix.ms / Buffer.byteLength(six)) / (onNovel.ms / Buffer.byteLength(novel));
  console.log(`${name.padEnd(17)} ${columns(onSix)} | ${columns(onNovel)} | ${perByte.toFixed(2).padStart(8)}`);
}

// Every kind of gap item, `count` of each over 500 scenes, most before the
// climax, so that every item is a gap with its texts.
function gapItems(count) {
  const labelled = (prefix) => Array.from({ length: count }, (_, i) => [`${prefix} ${i}`, (i * 7919) % 500]);
  const stalls = Array.from({ length: count }, (_, i) => [(i * 31) % 500, ((i * 31) % 500) + 3]);
  return [labelled('promise'), labelled('character'), stalls, labelled('irony'), 500, 400];
}

// Every size in one process, their calls alternating, so that their times
// meet the same swings of the machine's speed.
function gapsSuite(buildDir, calls) {
  const plotglass = require(path.join(buildDir, 'libplotglass.node'));
  const inputs = gapSizes.map(gapItems);
  const measured = measureAlternating(inputs.map((items) => () => plotglass.analyzeGaps(...items)), calls);
  const at160 = measured[gapSizes.indexOf(160)].ms;
  console.log(`gaps: analyzeGaps with n items of each kind; ${calls} calls each`);
  console.log('items a list  text units  faults (range)  sys ms  wall ms  vs 160');
  gapSizes.forEach((size, index) => {
    let units = 0;
    for (const gap of plotglass.analyzeGaps(...inputs[index]).gaps)
      units += gap.description.length + gap.gapType.length + gap.suggestion.length;
    console.log(`${String(size).padStart(12)} ${String(units).padStart(11)} ${columns(measured[index])} `
      + `${(measured[index].ms / at160).toFixed(2).padStart(7)}`);
  });
}

function runChild(args) {
  return execFileSync(process.execPath, [__filename, ...args], { encoding: 'utf8' });
}

function main() {
  const args = process.argv.slice(2);
  if (args[0] === '--case') {
    const [, buildDir, name, calls] = args;
    quillmarkCase(buildDir, name, Number(calls));
    return;
  }
  const { buildDir, rest } = buildOption(args);
  const calls = Number(rest[0] || 20);
  const chosen = new Set(rest.slice(1));
  console.log(`build: ${buildDir}; ${calls} calls a case`);
  const functions = quillmarkFunctions.filter((name) => !chosen.size || chosen.has('quillmark') || chosen.has(name));
  if (functions.length) {
    const { six, novel } = readNovels();
    console.log(`quillmark: six novels (${Buffer.byteLength(six)} bytes) | Pride and Prejudice (${Buffer.byteLength(novel)} bytes)`);
    const head = 'faults (range)  sys ms  wall ms';
    console.log(`${'function'.padEnd(17)} ${head.padStart(33)} | ${head.padStart(33)} | per byte`);
    for (const name of functions) process.stdout.write(runChild(['--case', buildDir, name, String(calls)]));
  }
  if (!chosen.size || chosen.has('gaps')) gapsSuite(buildDir, 10 * Number(calls));
}

main();
