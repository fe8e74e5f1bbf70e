'use strict';
// Character names as hostile input to the continuity family: one name too long
// for a pattern, and name lists by the thousand over the reference novel's
// chapters (invented names of consonant-vowel pairs, all distinct).
//
// One run of each build, one after the other (ms; the machine varies by 20%):
//
// | case | before | after |
// |---|---|---|
// | 1 MiB name, `resolveCoreferences` / `buildCharacterGenderMap` | 44 / 42, "internal error: invalid word-boundary regex: ..." | 47 / 44, "invalid input: names[0] is too long to search for (1048576 bytes)" |
// | `trackEpistemics`, 5,000 / 8,000 / 10,000 / 20,000 names | 153 / 180 / 2,422 / 6,151 | 158 / 171 / 198 / 408 |
// | `analyzeCausality`, 5,000 / 8,000 / 10,000 / 20,000 names | 102 / 118 / 2,690 / 5,434 | 114 / 139 / 168 / 274 |
//
// Before, a list of names over 64 KiB was searched one name at a time; now
// one automaton holds the names up to 64 MiB of transition table.
//
// Names as the keys of a result: `buildCharacterGenderMap(['x'], names)` twice
// for each of 60 lists of 120 names of 20,000 letters, in a process whose heap
// is held to 128 MB. At commit 4efb50f each list's map was compiled into the
// environment as an object literal of its keys on the second call: V8's fatal
// "heap out of memory" (without the limit, 291 MiB of heap in use at the
// peak). At f6db023 a map keyed by names is built key by key, never compiled:
// 49 MiB of heap in use at the peak, 7.1 s, maxRSS 180 MiB.
const v8 = require('node:v8');
const novels = require('../plotglass/novels');


const names = (count) => Array.from({ length: count }, (_, i) => novels.inventedName(i));
const chapters = () => novels.reference().chapters.map((chapter) => chapter.text);
const counts = [5000, 8000, 10000, 20000];

// A name of `letters` letters, distinct for each index: the invented name,
// then x, which no invented name holds.
const longName = (index, letters) => {
  const name = novels.inventedName(index);
  return name + 'x'.repeat(letters - name.length);
};

module.exports.nodeFlags = { 'names as keys': ['--max-old-space-size=128'] };

module.exports.cases = {
  'long name': () => {
    const name = 'a'.repeat(1 << 20);
    const text = 'Ann met him. He smiled at her.';
    return [
      ['resolveCoreferences, a 1 MiB name', (plotglass) => () => plotglass.resolveCoreferences(text, [name])],
      ['buildCharacterGenderMap, a 1 MiB name', (plotglass) => () => plotglass.buildCharacterGenderMap([text], [name])],
    ];
  },
  'names as keys': () => [['buildCharacterGenderMap twice, 60 lists of 120 names of 20,000 letters', (plotglass) => () => {
    let peak = 0;
    for (let list = 0; list < 60; list++) {
      const names = Array.from({ length: 120 }, (_, i) => longName(list * 120 + i, 20000));
      for (let call = 0; call < 2; call++) {
        plotglass.buildCharacterGenderMap(['x'], names);
        peak = Math.max(peak, v8.getHeapStatistics().used_heap_size);
      }
    }
    return `peak heap in use ${(peak / 1048576).toFixed(0)} MiB`;
  }]],
  'many names, trackEpistemics': () => counts.map((count) => [`${count} names over 61 chapters`, (plotglass) => {
    const scenes = chapters();
    const povs = scenes.map(() => 'Elizabeth');
    const list = names(count);
    return () => plotglass.trackEpistemics(scenes, list, povs);
  }]),
  'many names, analyzeCausality': () => counts.map((count) => [`${count} names over 61 chapters`, (plotglass) => {
    const scenes = chapters();
    const list = names(count);
    return () => plotglass.analyzeCausality(scenes, list);
  }]),
};
