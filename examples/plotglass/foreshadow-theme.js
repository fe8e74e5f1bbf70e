'use strict';
// Structure analysis: the words the opening plants and whether the later
// chapters pay them off, and the themes of each chapter with their course
// over the book. Each chapter counts as one scene of lowercase words.

function print(plotglass, manuscript, chapters) {
  console.log('\nForeshadowing and themes (libplotglass)');
  const tokens = chapters.map(({ text }) => (text.toLowerCase().match(/\p{L}+/gu) || []));
  const items = plotglass.analyzeForeshadowing(tokens, tokens.length);
  console.log(`  Planted terms: ${items.length}`);
  for (const { setupTerm, setupScene, payoffScene, payoffQuality, status } of items.slice(0, 5)) {
    const payoff = payoffScene === null ? 'no payoff' : `payoff in chapter ${payoffScene + 1}`;
    console.log(`    "${setupTerm}" planted in chapter ${setupScene + 1}, ${payoff} `
      + `(strength ${payoffQuality.toFixed(2)}, ${status})`);
  }

  const themes = plotglass.detectThemesSmart(chapters.map(({ text }) => text), tokens);
  themes.forEach((scores, index) => {
    const top = Object.entries(scores).sort(([, a], [, b]) => b - a).slice(0, 3)
      .map(([name, score]) => `${name} ${score.toFixed(2)}`);
    console.log(`  Chapter ${index + 1} themes: ${top.join(', ') || 'none'}`);
  });
  for (const { themeName, status, momentumLabel, peakChapter } of plotglass.analyzeResolution(themes).slice(0, 3)) {
    console.log(`  Theme ${themeName}: ${status}, ${momentumLabel}, strongest in chapter ${peakChapter + 1}`);
  }
}

module.exports = { print };
