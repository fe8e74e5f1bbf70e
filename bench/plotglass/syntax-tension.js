'use strict';
// The suspense score of every chapter.
module.exports = {
  name: 'syntax-tension',
  cases(plotglass, novel) {
    return [
      {
        label: 'analyzeSyntaxTension, every chapter',
        run: () => {
          for (const chapter of novel.chapters) plotglass.analyzeSyntaxTension(chapter.text);
        },
      },
    ];
  },
};
