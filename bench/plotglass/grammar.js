'use strict';
// The grammar check of the whole novel as one text, and of every chapter in
// turn (one call each).
module.exports = {
  name: 'grammar',
  cases(plotglass, novel) {
    const chapters = novel.chapters.map(({ text }) => text);
    return [
      { label: 'checkGrammar, whole text', run: () => plotglass.checkGrammar(novel.text) },
      { label: 'checkGrammar, every chapter', run: () => chapters.forEach((text) => plotglass.checkGrammar(text)) },
    ];
  },
};
