'use strict';
// Speed of libquillmark_node's functions over a whole novel, results
// converted to JS included. Run by hand:
//   node bench/quillmark.js [file] [calls] [--against DIR]
// Prints milliseconds per call (median and fastest of `calls`, after one
// warm-up call) and the peak resident memory of the process. With `--against
// DIR`, the add-on built in DIR (the build a change started from, say) is loaded beside
// this one, their calls alternate, and each function prints the median of the
// other build, of this one, and the ratio this / other.
const fs = require('node:fs');
const path = require('node:path');
const { timeCalls, timeAlternating, againstOption, abLine } = require('./time-calls');

const root = path.join(__dirname, '..');
const quill = require(path.join(root, 'build', 'libquillmark_node.node'));
const { against, rest } = againstOption(process.argv.slice(2));
const file = rest[0] || path.join(root, 'corpus', 'novels', 'PrideAndPrejudice.txt');
const calls = Number(rest[1] || 20);
const text = fs.readFileSync(file, 'utf8');

console.log(`${path.relative(process.cwd(), file)}: ${Buffer.byteLength(text)} bytes, `
  + `${quill.checkStyle(text).words} words; ${calls} calls each`);
if (against) {
  const other = require(path.join(against, 'libquillmark_node.node'));
  console.log(`against ${against}`);
  console.log('function            other ms   this ms   this/other');
  for (const name of Object.keys(quill))
    console.log(abLine(name, 18, timeAlternating(() => other[name](text), () => quill[name](text), calls)));
  process.exit(0);
}
console.log('function            median ms  fastest ms');
for (const name of Object.keys(quill)) {
  const { median, fastest } = timeCalls(() => quill[name](text), calls);
  console.log(`${name.padEnd(18)} ${median.toFixed(1).padStart(9)} ${fastest.toFixed(1).padStart(11)}`);
}
console.log(`peak memory (maxRSS): ${(process.resourceUsage().maxRSS / 1024).toFixed(1)} MiB`);
