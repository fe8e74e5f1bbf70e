'use strict';
// reciprocalRankFusion(rankings, 60, 50) over many short rankings (190 and 600
// rankings of 20 words each), where reading the input costs more than the
// fusion. Run by hand:
//   node bench/rank-fusion.js [--against DIR ...]
// This build and every build named by `--against` (the build a change started
// from, say) are loaded in one process, their calls taking turns (the order
// rotating call by call), 400 calls each after 100 left out as warm-up; each
// size prints every build's median microseconds a call, and this / other for
// each other build.
const path = require('node:path');

const root = path.join(__dirname, '..');
const args = process.argv.slice(2);
const others = args.flatMap((arg, at) => (args[at - 1] === '--against' ? [path.resolve(arg)] : []));
const builds = [path.join(root, 'build'), ...others];
const addons = builds.map((dir) => require(path.join(dir, 'libplotglass.node')));
const calls = 500;
const warmUps = 100;

const words = Array.from({ length: 4000 }, (_, i) => `word${i}`);
const rankings = (count) => Array.from({ length: count },
  (_, ranking) => Array.from({ length: 20 }, (_, rank) => words[(ranking * 37 + rank * 101) % words.length]));
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

for (const count of [190, 600]) {
  const input = rankings(count);
  const times = addons.map(() => []);
  for (let call = 0; call < calls; ++call) {
    for (let turn = 0; turn < addons.length; ++turn) {
      const at = (turn + call) % addons.length;
      const start = process.hrtime.bigint();
      addons[at].reciprocalRankFusion(input, 60, 50);
      times[at].push(Number(process.hrtime.bigint() - start) / 1e3);
    }
  }
  const medians = times.map((list) => median(list.slice(warmUps)));
  const label = (dir) => path.relative(process.cwd(), dir) || '.';
  const ratios = medians.slice(1).map((other, at) => `this / ${label(others[at])} ${(medians[0] / other).toFixed(2)}`);
  console.log(`${count} rankings of 20: `
    + builds.map((dir, at) => `${label(dir)} ${medians[at].toFixed(0)} us`).join(' | ')
    + (ratios.length ? `; ${ratios.join(', ')}` : ''));
}
