'use strict';
// The process-wide caches of what is compiled for a list of character names
// (the world-state patterns, the coreference name sets): many distinct lists
// of long invented names, each list in one call, so that what the caches keep
// would grow with every list unless bounded by the memory it holds. Each case
// times the first list alone and then the others; the growth of the process
// over the others is what the caches keep.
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
  // Some 7 GB at its peak while every list's patterns were kept: run it alone.
  'world-state cache, names of 20,000 letters': () => firstThenRest(16, 200, 20000, worldState),
  'coreference cache, names of 20,000 letters': () => firstThenRest(40, 120, 20000, coreferences),
};
