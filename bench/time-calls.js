'use strict';
// Milliseconds per call of `run`: the median and the fastest of `calls` calls,
// after one warm-up call.
function timeCalls(run, calls) {
  run();
  const times = [];
  for (let call = 0; call < calls; ++call) times.push(timeOnce(run));
  return summary(times);
}

// Two builds of one case in one process, their calls alternating (the other
// build first on even calls) so that both meet the same swings of the
// machine's speed; each after one warm-up call.
function timeAlternating(runOther, runThis, calls) {
  runOther();
  runThis();
  const other = [];
  const mine = [];
  for (let call = 0; call < calls; ++call) {
    if (call % 2 === 0) {
      other.push(timeOnce(runOther));
      mine.push(timeOnce(runThis));
    } else {
      mine.push(timeOnce(runThis));
      other.push(timeOnce(runOther));
    }
  }
  const before = summary(other);
  const after = summary(mine);
  return { before, after, ratio: after.median / before.median };
}

// timeAlternating for calls too short to time one by one: each sample is a
// round of `perRound` calls, and the figures are milliseconds per call.
function timeAlternatingRounds(runOther, runThis, rounds, perRound) {
  const round = (run) => () => {
    for (let call = 0; call < perRound; ++call) run();
  };
  const { before, after, ratio } = timeAlternating(round(runOther), round(runThis), rounds);
  const perCall = ({ median, fastest }) => ({ median: median / perRound, fastest: fastest / perRound });
  return { before: perCall(before), after: perCall(after), ratio };
}

function timeOnce(run) {
  const start = process.hrtime.bigint();
  run();
  return Number(process.hrtime.bigint() - start) / 1e6;
}

function summary(times) {
  times.sort((a, b) => a - b);
  return { median: times[Math.floor(times.length / 2)], fastest: times[0] };
}

// The folder an option `name DIR` among the arguments names (null without
// it), and the arguments without the option.
function folderOption(argv, name) {
  const at = argv.indexOf(name);
  if (at < 0) return { folder: null, rest: argv };
  return { folder: path.resolve(argv[at + 1]), rest: [...argv.slice(0, at), ...argv.slice(at + 2)] };
}

// `--against DIR`: the other build's folder.
function againstOption(argv) {
  const { folder, rest } = folderOption(argv, '--against');
  return { against: folder, rest };
}

// `--build DIR`: the build to measure, by default `build/` of the repository.
function buildOption(argv) {
  const { folder, rest } = folderOption(argv, '--build');
  return { buildDir: folder || path.join(__dirname, '..', 'build'), rest };
}

// One line of the A/B table.
function abLine(label, width, { before, after, ratio }) {
  return `${label.padEnd(width)} ${before.median.toFixed(2).padStart(9)} ${after.median.toFixed(2).padStart(9)} `
    + `${ratio.toFixed(2).padStart(9)}`;
}

const path = require('node:path');

module.exports = { timeCalls, timeAlternating, timeAlternatingRounds, againstOption, buildOption, abLine };
