'use strict';
// Speed of libplotglass's analyses over whole novels, results converted to JS
// included. Run by hand:
//   node bench/plotglass.js [calls] [suite ...] [--against DIR]
// Each suite (a file of bench/plotglass/) lists its cases; every case runs over
// the reference novel (Pride and Prejudice) and over all six corpus novels as
// one manuscript, and prints milliseconds per call (median and fastest of
// `calls`, after one warm-up call) and the cost per byte of the six novels
// relative to the reference (1.0 is linear). Peak memory closes the report.
// With `--against DIR`, the add-on built in DIR (the build a change started from, say) is
// loaded beside this one and every case runs over the reference novel with
// the two builds' calls alternating: the median of the other build, of this
// one, and the ratio this / other. With `--tiny` as well, only the cases under
// 0.1 ms a call run, each sample a round of 200 calls (the builds alternating
// by round, `calls` rounds), their medians in microseconds a call.
const path = require('node:path');
const { timeCalls, timeAlternating, timeAlternatingRounds, againstOption, abLine } = require('./time-calls');
const novels = require('./plotglass/novels');

const root = path.join(__dirname, '..');
const plotglass = require(path.join(root, 'build', 'libplotglass.node'));

// One row per family module; each exports { name, cases(plotglass, novel) },
// where cases gives [{ label, run, sized }]: `run` is the timed call, and
// `sized: false` marks an input of fixed size (not taken from the novel), timed
// once only.
const suites = [
  require('./plotglass/genre-structure'),
  require('./plotglass/opening-entropy'),
  require('./plotglass/world_state'),
  require('./plotglass/promise-payoff'),
  require('./plotglass/epistemic_engine'),
  require('./plotglass/causal_engine'),
  require('./plotglass/foreshadow-theme'),
  require('./plotglass/entities'),
  require('./plotglass/voices'),
  require('./plotglass/prose-quality'),
  require('./plotglass/gaps-timeline-anachronism'),
  require('./plotglass/dialogue'),
  require('./plotglass/grammar'),
  require('./plotglass/readability'),
  require('./plotglass/pacing'),
  require('./plotglass/syntax-tension'),
];

const { against, rest: options } = againstOption(process.argv.slice(2));
const tiny = options.includes('--tiny');
const rest = options.filter((option) => option !== '--tiny');
const calls = Number(rest[0] || 10);
const chosen = new Set(rest.slice(1));
const tinyMs = 0.1;
const tinyRound = 200;

const reference = novels.reference();
if (against) {
  const other = require(path.join(against, 'libplotglass.node'));
  console.log(`${reference.name}: ${reference.bytes} bytes, ${reference.chapters.length} chapters; `
    + `${calls} calls each, against ${against}`);
  if (tiny) console.log(`cases under ${tinyMs} ms a call, ${calls} rounds of ${tinyRound} calls`);
  console.log(`${'case'.padEnd(60)}  other ${tiny ? 'us' : 'ms'}   this ${tiny ? 'us' : 'ms'} this/other`);
  for (const suite of suites) {
    if (chosen.size && !chosen.has(suite.name)) continue;
    const otherCases = suite.cases(other, reference);
    suite.cases(plotglass, reference).forEach(({ label, run }, index) => {
      const name = `${suite.name}: ${label}`;
      if (!tiny) {
        console.log(abLine(name, 60, timeAlternating(otherCases[index].run, run, calls)));
      } else if (timeCalls(run, tinyRound).median < tinyMs) {
        const { before, after, ratio } = timeAlternatingRounds(otherCases[index].run, run, calls, tinyRound);
        const micro = (ms) => (ms * 1000).toFixed(2).padStart(9);
        console.log(`${name.padEnd(60)} ${micro(before.median)} ${micro(after.median)} ${ratio.toFixed(2).padStart(9)}`);
      }
    });
  }
  process.exit(0);
}
const all = novels.allNovels();
console.log(`${reference.name}: ${reference.bytes} bytes, ${reference.chapters.length} chapters; `
  + `${all.name}: ${all.bytes} bytes, ${all.chapters.length} chapters; ${calls} calls each`);
console.log('case                                          median ms  fastest ms  six novels ms  per byte vs reference');
for (const suite of suites) {
  if (chosen.size && !chosen.has(suite.name)) continue;
  const referenceCases = suite.cases(plotglass, reference);
  const allCases = suite.cases(plotglass, all);
  referenceCases.forEach(({ label, run, sized = true }, index) => {
    const one = timeCalls(run, calls);
    let sixColumns = '';
    if (sized) {
      const six = timeCalls(allCases[index].run, calls);
      const perByte = (six.median / all.bytes) / (one.median / reference.bytes);
      sixColumns = ` ${six.median.toFixed(2).padStart(14)} ${perByte.toFixed(2).padStart(22)}`;
    }
    console.log(`${`${suite.name}: ${label}`.padEnd(45)} ${one.median.toFixed(2).padStart(9)} `
      + `${one.fastest.toFixed(2).padStart(11)}${sixColumns}`);
  });
}
console.log(`peak memory (maxRSS): ${(process.resourceUsage().maxRSS / 1024).toFixed(1)} MiB`);
