'use strict';
// The grammar check of the whole novel as one text.
module.exports = {
  name: 'grammar',
  cases(plotglass, novel) {
    return [{ label: 'checkGrammar, whole text', run: () => plotglass.checkGrammar(novel.text) }];
  },
};
