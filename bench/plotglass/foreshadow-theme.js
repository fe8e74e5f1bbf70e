'use strict';
// Foreshadowing and themes over the novel's chapters, each chapter one scene
// of lowercased white-space tokens (the splitting is not timed).

function cases(plotglass, novel) {
  const tokens = novel.chapters.map(({ text }) => text.toLowerCase().split(/\s+/).filter(Boolean));
  const texts = novel.chapters.map(({ text }) => text);
  const themes = plotglass.detectThemesSmart(texts, tokens);
  return [
    { label: 'analyzeForeshadowing', run: () => plotglass.analyzeForeshadowing(tokens, tokens.length) },
    { label: 'detectThemesSmart', run: () => plotglass.detectThemesSmart(texts, tokens) },
    { label: 'analyzeResolution (chapter themes)', run: () => plotglass.analyzeResolution(themes) },
  ];
}

module.exports = { name: 'foreshadow-theme', cases };
