'use strict';
// The promise-and-payoff ledger of a whole novel: its chapters as scenes, each
// known character introduced in the first chapter that names them.
function cases(plotglass, novel) {
  const texts = novel.chapters.map((chapter) => chapter.text);
  const words = texts.map((text) => text.split(/\s+/).filter(Boolean).length);
  const characters = novel.knownCharacters.map((name) => {
    const first = texts.findIndex((text) => text.includes(name));
    return [name, Math.max(first, 0)];
  });
  return [{
    label: 'buildPromisePayoffLedger',
    run: () => plotglass.buildPromisePayoffLedger(texts, words, 'romance', [], characters, 'three_act', texts.length),
  }];
}

module.exports = { name: 'promise-payoff', cases };
