'use strict';
// The process-wide caches of what is compiled for a list of character names
// (the world-state patterns, the coreference name sets): many distinct lists
// of long invented names, each list in one call, so that what the caches keep
// would grow with every list unless bounded by the memory it holds. Each case
// times the first list alone and then the others; the growth of the process
// over the others is what the caches keep.
//
// One run of each build, commit 4efb50f before and f6db023 after (RSS growth
// over the first list / over the others, peak; see docs/performance.md):
//
// | case | before | after |
// |---|---|---|
// | `trackWorldState`, 24 lists of 200 names of 2,000 letters | +46 / +974 MiB, 1,142 MiB | +10 / +2 MiB, 217 MiB |
// | `trackWorldState`, 16 lists of 200 names of 20,000 letters | +448 / +6,030 MiB, 7,051 MiB | +90 / +24 MiB, 1,049 MiB |
// | `resolveCoreferences`, 40 lists of 120 names of 20,000 letters | +50 / +848 MiB, 1,782 MiB | +23 / +105 MiB, 321 MiB |
//
// Commit 4efb50f's caches counted lists (64 pattern sets) or names (4,096)
// whatever their size, and the builders of result objects remembered each
// map's keys met once (4,096 of them, 2.4 MB each here); at f6db023 each cache
// weighs what its entries hold within a byte budget, a set heavier than the
// budget serves its call unkept, and the kinds of record met once are
// remembered up to 4,096 and 256 KiB of keys.
const novels = require('../plotglass/novels');

// `lists` lists of `count` distinct names of `letters` letters, no name in two lists.
const nameLists = (lists, count, letters) => Array.from({ length: lists },
  (_, list) => Array.from({ length: count }, (_, i) => novels.longInventedName(list * count + i, letters)));

function firstThenRest(lists, count, letters, call) {
  let input;
  const take = () => input || (input = nameLists(lists, count, letters));
  return [
    [`first of ${lists} lists of ${count} names of ${letters} letters`, (plotglass) => {
      const [first] = take();
      return () => call(plotglass, first);
    }],
    [`the other ${lists - 1} lists`, (plotglass) => {
      const rest = take().slice(1);
      return () => rest.forEach((names) => call(plotglass, names));
    }],
  ];
}

const worldState = (plotglass, names) => plotglass.trackWorldState(['x met y.'], names);
const coreferences = (plotglass, names) => plotglass.resolveCoreferences('x met y. He left.', names, {});

exports.cases = {
  'world-state cache, names of 2,000 letters': () => firstThenRest(24, 200, 2000, worldState),
  // Some 7 GB at its peak while every list's set was kept: run it alone.
  'world-state cache, names of 20,000 letters': () => firstThenRest(16, 200, 20000, worldState),
  'coreference cache, names of 20,000 letters': () => firstThenRest(40, 120, 20000, coreferences),
};
