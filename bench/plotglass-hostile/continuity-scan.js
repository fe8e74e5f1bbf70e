'use strict';
// World-state tracking, the promise-and-payoff ledger and timeline hints on
// inputs whose cost once grew faster than their size: many tiny scenes, many
// or nested names, a name at every word, clauses that never end, whole novels
// on one line, descriptions that never close and endless white space after a
// month.
const novels = require('../plotglass/novels');

const wordsOfNovels = () => novels.allNovels().text.split(/\s+/).filter(Boolean);

// The six novels with a known name every 40 words, cut into scenes of 25 characters.
function tinyScenes(count) {
  const words = wordsOfNovels();
  const names = novels.knownCharacters;
  const text = words.map((word, i) => (i % 40 === 0 ? names[(i / 40) % names.length] : word)).join(' ');
  return Array.from({ length: count }, (_, i) => text.substr((i * 25) % (text.length - 25), 25));
}


// `count` distinct names, each written once into one of the chapters, so that
// the names occur in the text without making facts.
function manyNames(count) {
  const chapters = novels.reference().chapters.map(({ text }) => text);
  const names = Array.from({ length: count }, (_, i) => novels.inventedName(i));
  const scenes = chapters.map((text, c) => `${names.filter((_, i) => i % chapters.length === c)
    .map((name) => `${name} smiled.`).join(' ')} ${text}`);
  return { scenes, names };
}

// Names each one letter longer than the last, all prefixes of one another.
function prefixChain(count) {
  const chapters = novels.reference().chapters.map(({ text }) => text);
  const names = Array.from({ length: count }, (_, i) => `N${'a'.repeat(i)}`);
  return { scenes: chapters.map((text) => `${names[names.length - 1]} saw it. ${text}`), names };
}

const timed = (label, build, call) => [label, (plotglass) => {
  const input = build();
  return () => call(plotglass, input);
}];

const worldState = (plotglass, { scenes, names }) => plotglass.trackWorldState(scenes, names);

function ledger(plotglass, texts) {
  const words = texts.map((text) => text.split(/\s+/).filter(Boolean).length);
  return plotglass.buildPromisePayoffLedger(texts, words, 'romance', [], [], 'three_act', texts.length);
}

const novelsText = () => novels.allNovels().text;

exports.cases = {
  'world-state-scenes': () => [50000, 100000, 200000].map((n) => timed(`${n} scenes of 25 characters`,
    () => ({ scenes: tinyScenes(n), names: novels.knownCharacters }), worldState)),
  'world-state-names': () => [156, 1250, 2500, 5000, 10000, 20000].map((n) => timed(`${n} names over 61 chapters`,
    () => manyNames(n), worldState)),
  'world-state-prefix-names': () => [156, 312, 625, 1250].map((n) => timed(`prefix chain of ${n} names`,
    () => prefixChain(n), worldState)),
  'world-state-occurrences': () => [87381, 174762, 349524].map((n) => timed(`'a '.repeat(${n}), name "a"`,
    () => ({ scenes: ['a '.repeat(n)], names: ['a'] }), worldState)),
  'world-state-open-clauses': () => [10000, 20000, 40000].map((n) => timed(`'Mary saw '.repeat(${n})`,
    () => ({ scenes: ['Mary saw '.repeat(n)], names: ['Mary'] }), worldState)),
  'world-state-long-sentence': () => [timed('20 MB sentence after "Mary saw"',
    () => ({ scenes: [`Mary saw ${'the dog '.repeat(2.5e6)}.`], names: ['Mary'] }), worldState)],
  'world-state-open-gifts': () => [10000, 20000, 40000].map((n) => timed(`'Mary gave '.repeat(${n})`,
    () => ({ scenes: ['Mary gave '.repeat(n)], names: ['Mary'] }), worldState)),
  'world-state-long-white-space': () => [
    timed('"Mary" + 20 MB of spaces', () => ({ scenes: [`Mary${' '.repeat(2e7)}x`], names: ['Mary'] }), worldState),
    timed('"Mary saw" + 20 MB of spaces', () => ({ scenes: [`Mary saw${' '.repeat(2e7)}x`], names: ['Mary'] }), worldState),
  ],
  'promise-line-ends': () => [
    timed('six novels, line feeds', () => novels.allNovels().chapters.map(({ text }) => text), ledger),
    timed('six novels, CR-only', () => novels.allNovels().chapters.map(({ text }) => text.replace(/\r?\n/g, '\r')), ledger),
    timed('six novels, one line each chapter', () => novels.allNovels().chapters.map(({ text }) => text.replace(/\r?\n/g, ' ')), ledger),
    timed('six novels, one scene on one line', () => [novelsText().replace(/\r?\n/g, ' ')], ledger),
  ],
  'promise-open-description': () => [16000, 32000, 64000].map((n) => timed(`'the cat, which '.repeat(${n})`,
    () => ['the cat, which '.repeat(n)], ledger)),
  'timeline-white-space': () => [4e5, 4e6].map((n) => timed(`'March' + ${n} spaces + 'x'`,
    () => [['a', `March${' '.repeat(n)}x`]], (plotglass, documents) => plotglass.buildTimeline(documents))),
};
