'use strict';
// Structure analysis: the manuscript's likely genre, the story-structure
// template its chapters fit best, and how its measures sit with the genre.

// Rough measures a host would have from its own analyses: the share of the
// text inside double quotes and the Flesch-Kincaid grade from word, sentence
// and vowel-group counts.
function dialogueRatio(text) {
  const quoted = [...text.matchAll(/[“"][^”"]*[”"]/g)].reduce((sum, [quote]) => sum + quote.length, 0);
  return text.length ? quoted / text.length : 0;
}

function gradeLevel(text) {
  const words = text.match(/[A-Za-z']+/g) || [];
  const sentences = Math.max(1, (text.match(/[.!?]+(\s|$)/g) || []).length);
  const syllables = words.reduce((sum, word) => sum + Math.max(1, (word.toLowerCase().match(/[aeiouy]+/g) || []).length), 0);
  if (words.length === 0) return 0;
  return 0.39 * (words.length / sentences) + 11.8 * (syllables / words.length) - 15.59;
}

// Tension per chapter: the suspense score where that analysis exists, else the
// share of sentences that end in a question or an exclamation.
function chapterTension(plotglass, chapters) {
  return chapters.map(({ text }) => {
    if (typeof plotglass.analyzeSyntaxTension === 'function') return plotglass.analyzeSyntaxTension(text).score / 10;
    const endings = text.match(/[.!?]+/g) || [];
    return endings.length ? endings.filter((ending) => /[!?]/.test(ending)).length / endings.length : 0;
  });
}

function print(plotglass, manuscript, chapters) {
  console.log('\nGenre and story structure (libplotglass)');
  const themes = plotglass.wordFrequencies(manuscript, 12).map(({ word }) => word);
  const tension = chapterTension(plotglass, chapters);
  const ratio = dialogueRatio(manuscript);
  const grade = gradeLevel(manuscript);
  const genre = plotglass.detectGenreSmart(manuscript, themes, tension, ratio, grade);
  console.log(`  Detected genre: ${genre} (grade ${grade.toFixed(1)}, dialogue ${(ratio * 100).toFixed(0)}%, `
    + `themes ${themes.slice(0, 5).join(', ')})`);

  const labels = chapters.map(({ heading }) => heading);
  const best = plotglass.suggestBestTemplate(tension, labels);
  const report = plotglass.validateStructure(best, tension, labels);
  const health = best === 'nonlinear' ? `${(report.healthPct * 100).toFixed(0)}%` : `${report.healthPct.toFixed(1)}%`;
  console.log(`  Best structure template: ${best} (health ${health}; beats found: `
    + `${report.matchedBeats.join(', ') || 'none'})`);

  // Checked as the romance its writer calls it; velocity and tonal shifts come
  // from analyses this section does not run (NaN is never a finding).
  const words = (manuscript.match(/\S+/g) || []).length;
  const mean = tension.reduce((sum, value) => sum + value, 0) / (tension.length || 1);
  const variance = tension.reduce((sum, value) => sum + (value - mean) ** 2, 0) / (tension.length || 1);
  const profile = plotglass.getGenreProfile('romance');
  const findings = plotglass.evaluateAgainstGenre('romance', grade, NaN, ratio, variance, 0, words);
  console.log(`  As ${profile.name}: ${findings.length} finding(s)`);
  for (const { severity, message } of findings.slice(0, 3)) console.log(`    ${severity.padEnd(8)} ${message}`);
}

module.exports = { print };
