'use strict';
// Calls whose results take every way of the value route (long and short
// tapes, records met once and again, maps keyed by names a plain assignment
// would get wrong), for the tests that change what the prototypes hold.
const text = 'He said, "Quite very honestly, it was the only way." She really wanted to go. Anne smiled. '.repeat(20);
const names = ['Anne', 'Bob', '__proto__', 'toString', '1', 'constructor'];
const manyNames = [...names, ...Array.from({ length: 34 }, (_, i) => `Name${i}`)];
const records = Array.from({ length: 20 }, (_, i) => ({
  sceneId: i, dialogueRatio: 0.5, isTalkingHead: i % 3 === 0, velocity: 2, wordCount: 10 + i,
  entityDensity: 1, nounDensity: 1, informationNovelty: 0.5, actionDensity: 0.1,
}));
const labelled = (prefix) => Array.from({ length: 5 }, (_, i) => [`${prefix} ${i}`, i * 3]);
const gapItems = [labelled('promise'), labelled('character'), Array.from({ length: 5 }, (_, i) => [i * 3, i * 3 + 3]),
  labelled('irony'), 20, 15];
const words = text.toLowerCase().split(/[^a-z]+/);
const recordKinds = Array.from({ length: 1500 }, (_, i) => ({ [`key${i}`]: i, [i]: 'one of many' }));

const calls = ({ quillmark, plotglass, probe }) => ({
  report: () => quillmark.report(text),
  checkStyle: () => quillmark.checkStyle(text),
  wordFrequenciesFromWords: () => plotglass.wordFrequenciesFromWords(words, 8),
  extractDialogue: () => plotglass.extractDialogue(text, 3, ['Anne']),
  'aggregatePacing, 20 records': () => plotglass.aggregatePacing(records),
  'buildCharacterGenderMap, 6 names': () => plotglass.buildCharacterGenderMap([text], names),
  'buildCharacterGenderMap, 40 names': () => plotglass.buildCharacterGenderMap([text], manyNames),
  'trackEpistemics, 40 names': () => plotglass.trackEpistemics([text, text], manyNames, ['Anne', 'Bob']),
  'analyzeGaps, 20 items': () => plotglass.analyzeGaps(...gapItems),
  computeReadability: () => plotglass.computeReadability(text),
  'a result of 1,500 kinds of record': () => probe.readJson(recordKinds),
  'a map keyed by texts': () => probe.textMap(40),
});

// Each call's result as JSON (or its error), with how often `runs()` grew
// during the call itself, given the loaded add-ons. The inputs are made once,
// when this file loads.
function results(loaded, runs = () => 0) {
  return Object.fromEntries(Object.entries(calls(loaded)).map(([name, call]) => {
    const before = runs();
    let value;
    let error;
    try {
      value = call();
    } catch (thrown) {
      error = thrown;
    }
    const during = runs() - before;
    const result = error ? `threw ${error.code}: ${error.message}` : JSON.stringify(value);
    return [name, { result, runs: during }];
  }));
}

const load = () => {
  const addons = require('./addons');
  return { quillmark: addons.loadQuillmark(), plotglass: addons.loadPlotglass(), probe: addons.loadProbe() };
};

module.exports = { load, results };
