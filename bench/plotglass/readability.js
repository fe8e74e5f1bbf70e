'use strict';
// Readability of the whole novel as one text, beside what a JS user would run
// instead: text-readability's Flesch-Kincaid grade over the same text.
const textReadability = require('text-readability').default;

module.exports = {
  name: 'readability',
  cases(plotglass, novel) {
    return [
      { label: 'computeReadability, whole text', run: () => plotglass.computeReadability(novel.text) },
      { label: 'JS peer: text-readability FK grade', run: () => textReadability.fleschKincaidGrade(novel.text) },
    ];
  },
};
