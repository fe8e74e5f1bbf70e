'use strict';
// Hostile inputs for libplotglass: shapes of real or adversarial manuscripts
// that once cost time growing faster than their size, or memory past what a
// host has. Run by hand:
//   node bench/plotglass-hostile.js [--build dir] [case ...]
// Each file of bench/plotglass-hostile/ exports `cases`: name -> () => [label,
// prepare] pairs, where prepare(plotglass) builds the input and returns the call
// to time; a call may answer a text to print beside its figures. A file may
// also export `nodeFlags`: name -> the flags of node for that case's process
// (a smaller heap, say). Each case runs in a child process of its own, so that
// the peak memory (maxRSS) printed beside its time is that case's alone, as is
// the growth of the resident memory over the call (RSS after it less RSS
// before: what the call leaves held, in caches say); a case still running
// after two minutes is stopped and reported as such. `--build` names another
// build folder (the build a change started from, say) to measure instead.
const fs = require('node:fs');
const path = require('node:path');
const { spawnSync } = require('node:child_process');
const { buildOption } = require('./time-calls');

const casesDir = path.join(__dirname, 'plotglass-hostile');
const limitMs = 120000;

const files = fs.readdirSync(casesDir).filter((file) => file.endsWith('.js')).sort()
  .map((file) => require(path.join(casesDir, file)));
const cases = Object.assign({}, ...files.map((file) => file.cases));
const nodeFlags = Object.assign({}, ...files.map((file) => file.nodeFlags || {}));

function runCase(name, buildDir) {
  const plotglass = require(path.join(buildDir, 'libplotglass.node'));
  for (const [label, prepare] of cases[name]()) {
    const call = prepare(plotglass);
    const rssBefore = process.memoryUsage().rss;
    const start = process.hrtime.bigint();
    let outcome = '';
    try {
      const note = call();
      if (typeof note === 'string') outcome = `  ${note}`;
    } catch (error) {
      outcome = `  threw ${error.code}: ${String(error.message).slice(0, 80)}`;
    }
    const ms = Number(process.hrtime.bigint() - start) / 1e6;
    const rssGrowth = (process.memoryUsage().rss - rssBefore) / 2 ** 20;
    console.log(`${`${name}: ${label}`.padEnd(64)} ${ms.toFixed(1).padStart(10)} ms`
      + `  RSS ${rssGrowth >= 0 ? '+' : ''}${rssGrowth.toFixed(0)} MiB`
      + `  maxRSS ${(process.resourceUsage().maxRSS / 1024).toFixed(0)} MiB${outcome}`);
  }
}

const { buildDir, rest: args } = buildOption(process.argv.slice(2));
if (args[0] === '--case') {
  runCase(args[1], buildDir);
} else {
  for (const name of args.length ? args : Object.keys(cases)) {
    const child = spawnSync(process.execPath, [...(nodeFlags[name] || []), __filename, '--build', buildDir, '--case', name],
      { encoding: 'utf8', timeout: limitMs, stdio: ['ignore', 'pipe', 'inherit'] });
    process.stdout.write(child.stdout || '');
    if (child.error || child.status !== 0) {
      const why = child.error && child.error.code === 'ETIMEDOUT' ? `over ${limitMs / 1000} s` : `ended by ${child.signal || `exit ${child.status}`}`;
      console.log(`${name}: ${why}`);
    }
  }
}
