'use strict';
// The main job: loads both add-ons and prints an analysis of the bundled
// sample manuscript (or of the file given as the first argument).
const fs = require('node:fs');
const path = require('node:path');

const buildDir = path.join(__dirname, '..', 'build');
const plotglass = require(path.join(buildDir, 'libplotglass.node'));
const quillmark = require(path.join(buildDir, 'libquillmark_node.node'));

const manuscriptPath = process.argv[2] || path.join(__dirname, 'sample', 'pride-and-prejudice-chapters-1-3.md');
const manuscript = fs.readFileSync(manuscriptPath, 'utf8');

console.log(`Manuscript: ${path.relative(process.cwd(), manuscriptPath)} (${manuscript.length} characters)`);
console.log(`libplotglass functions: ${Object.keys(plotglass).join(', ') || '(none yet)'}`);
console.log(`libquillmark_node functions: ${Object.keys(quillmark).join(', ') || '(none yet)'}`);

// Narrative analysis, text substrate: the most frequent content words, how far
// an analysis of the text can be trusted, and the words used most like a
// chosen one.
function printSubstrateAnalysis(text) {
  console.log('\nText substrate (libplotglass)');
  const topWords = plotglass.wordFrequencies(text, 10).map(({ word, count }) => `${word} (${count})`);
  console.log(`  Most frequent words: ${topWords.join(', ')}`);
  const confidence = plotglass.computeSceneConfidence(text, 0);
  console.log(`  Analysis confidence: ${confidence.overall.toFixed(2)} (data quality ${confidence.dataQuality.toFixed(2)})`);
  const paragraphs = text.split(/\n\s*\n/);
  const nearest = plotglass.trainAndFindNearest(paragraphs, 'Bingley', 5)
    .map(([word, score]) => `${word} ${score.toFixed(2)}`);
  console.log(`  Words used most like "Bingley": ${nearest.join(', ') || '(none)'}`);
}

// Style analysis: the figures of the whole manuscript and its first findings,
// each with the line and column where it stands.
function printStyleReport(text) {
  const report = quillmark.report(text, { top: 5 });
  const { counts, readability, dialogue, style } = report;
  console.log('\nStyle report (libquillmark_node)');
  console.log(`  ${counts.words} words, ${counts.sentences} sentences, ${counts.paragraphs} paragraphs; `
    + `about ${counts.readingMinutes.toFixed(1)} minutes to read`);
  console.log(`  Readability: Flesch reading ease ${readability.fleschReadingEase.toFixed(1)}, `
    + `grade ${readability.fleschKincaidGrade.toFixed(1)}, Gunning fog ${readability.gunningFog.toFixed(1)}`);
  console.log(`  Dialogue: ${(dialogue.ratio * 100).toFixed(0)}% of the words`);
  const categories = Object.entries(style).filter(([, count]) => count > 0).map(([name, count]) => `${name} ${count}`);
  console.log(`  Style findings: ${categories.join(', ') || 'none'}`);
  console.log(`  Echoes: ${report.echoes}; long sentences: ${report.longSentences}; `
    + `repeated phrases: ${report.topRepeats.map(({ word, count }) => `"${word}" ×${count}`).join(', ') || 'none'}`);
  const { findings } = quillmark.checkStyle(text);
  console.log(`  First findings (${findings.length} in all):`);
  for (const { rule, message, location, inDialogue } of findings.slice(0, 10)) {
    const where = `${location.line}:${location.column}`.padEnd(7);
    console.log(`    ${where} ${rule.padEnd(8)} ${message}${inDialogue ? ' (in dialogue)' : ''}`);
  }
}

// Narrative analysis by family: one module of examples/plotglass/ a row, each
// exporting print(plotglass, manuscript, chapters).
const plotglassSections = [
  require('./plotglass/genre-structure'),
  require('./plotglass/opening-entropy'),
  require('./plotglass/world_state'),
  require('./plotglass/promise-payoff'),
  require('./plotglass/epistemic_engine'),
  require('./plotglass/causal_engine'),
  require('./plotglass/foreshadow-theme'),
  require('./plotglass/characters'),
  require('./plotglass/voices'),
  require('./plotglass/prose-quality'),
  require('./plotglass/timeline-anachronism'),
  require('./plotglass/dialogue'),
  require('./plotglass/readability'),
  require('./plotglass/pacing'),
];

// The manuscript's chapters, split at its "CHAPTER ..." heading lines.
function splitChapters(text) {
  const headings = [...text.matchAll(/^[ \t#]*chapter\b[^\n]*$/gim)];
  if (headings.length === 0) return [{ heading: '(whole text)', text }];
  return headings.map((match, index) => {
    const end = index + 1 < headings.length ? headings[index + 1].index : text.length;
    return { heading: match[0].replace(/^[\s#]+/, '').trim(), text: text.slice(match.index + match[0].length, end).trim() };
  });
}

printSubstrateAnalysis(manuscript);
const chapters = splitChapters(manuscript);
for (const section of plotglassSections) section.print(plotglass, manuscript, chapters);
printStyleReport(manuscript);
