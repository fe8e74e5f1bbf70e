'use strict';
// Milliseconds per call of `run`: the median and the fastest of `calls` calls,
// after one warm-up call.
function timeCalls(run, calls) {
  run();
  const times = [];
  for (let call = 0; call < calls; ++call) {
    const start = process.hrtime.bigint();
    run();
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  times.sort((a, b) => a - b);
  return { median: times[Math.floor(times.length / 2)], fastest: times[0] };
}

module.exports = { timeCalls };
