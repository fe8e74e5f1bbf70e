'use strict';
// Speed of libquillmark_node's functions over a whole novel, results
// converted to JS included. Run by hand:
//   node bench/quillmark.js [file] [calls]
// Prints milliseconds per call (median and fastest of `calls`, after one
// warm-up call) and the peak resident memory of the process.
const fs = require('node:fs');
const path = require('node:path');
const { timeCalls } = require('./time-calls');

const root = path.join(__dirname, '..');
const quill = require(path.join(root, 'build', 'libquillmark_node.node'));
const file = process.argv[2] || path.join(root, 'corpus', 'novels', 'PrideAndPrejudice.txt');
const calls = Number(process.argv[3] || 20);
const text = fs.readFileSync(file, 'utf8');

console.log(`${path.relative(process.cwd(), file)}: ${Buffer.byteLength(text)} bytes, `
  + `${quill.checkStyle(text).words} words; ${calls} calls each`);
console.log('function            median ms  fastest ms');
for (const name of Object.keys(quill)) {
  const { median, fastest } = timeCalls(() => quill[name](text), calls);
  console.log(`${name.padEnd(18)} ${median.toFixed(1).padStart(9)} ${fastest.toFixed(1).padStart(11)}`);
}
console.log(`peak memory (maxRSS): ${(process.resourceUsage().maxRSS / 1024).toFixed(1)} MiB`);
