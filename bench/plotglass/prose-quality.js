'use strict';
// Prose examples over every chapter of the novel in one call.

function cases(plotglass, novel) {
  const chapterTexts = novel.chapters.map(({ text }) => text);
  return [{ label: 'collectProseExamples (chapters)', run: () => plotglass.collectProseExamples(chapterTexts) }];
}

module.exports = { name: 'prose-quality', cases };
