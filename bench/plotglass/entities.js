'use strict';
// Entity resolution and coreference over a whole manuscript with the known
// characters, beside what a JS user would run instead: compromise's people()
// over the same text (over the reference novel only: it takes seconds).
const nlp = require('compromise');

const capitalisedWord = /\b[A-Z][a-z]+\b/g;

module.exports = {
  name: 'entities',
  cases(plotglass, novel) {
    const names = novel.knownCharacters;
    const mentions = (novel.text.match(capitalisedWord) || []).map((word) => [word, []]);
    return [
      { label: 'resolveCoreferences', run: () => plotglass.resolveCoreferences(novel.text, names) },
      { label: 'buildCharacterGenderMap', run: () => plotglass.buildCharacterGenderMap([novel.text], names) },
      { label: `resolveEntities (${mentions.length} words)`, run: () => plotglass.resolveEntities(mentions, 'character') },
      { label: 'compromise people() (JS)', run: () => nlp(novel.text).people().out('array'), sized: false },
    ];
  },
};
