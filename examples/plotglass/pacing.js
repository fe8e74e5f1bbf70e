'use strict';
// Pacing and tension per chapter: the suspense score, the pace label with its
// assessment, the dialogue share, and the new nouns each chapter brings.
const words = (text) => text.split(/\s+/).filter(Boolean).length;
// Words inside straight or curly double quotes.
const dialogueWords = (text) => [...text.matchAll(/"[^"]*"|\u201C[^\u201D]*\u201D/g)]
  .reduce((sum, [quote]) => sum + words(quote), 0);

function print(plotglass, manuscript, chapters) {
  console.log('\nPacing and tension (libplotglass)');
  let seenNouns = [];
  const tensions = [];
  const records = chapters.map(({ text }, sceneId) => {
    const tension = plotglass.analyzeSyntaxTension(text);
    tensions.push(tension.score);
    const metrics = plotglass.analyzePacing(sceneId, dialogueWords(text), words(text), tension.sentenceCount);
    const density = plotglass.analyzeSceneInfoDensity(text, seenNouns);
    seenNouns = density.seenNouns;
    return { ...metrics, entityDensity: density.entityDensity, actionDensity: density.actionDensity,
      nounDensity: density.nounDensity, newNouns: density.newNounCount, tension: tension.score };
  });
  const pacing = plotglass.aggregatePacing(records.map(({ newNouns, tension, ...metrics }) => metrics));
  records.forEach((record, index) => {
    console.log(`  ${chapters[index].heading}: tension ${record.tension.toFixed(2)}, `
      + `pace ${pacing.perSceneLabel[index]} (${pacing.perSceneAssessment[index]}), `
      + `${(record.dialogueRatio * 100).toFixed(0)}% dialogue, ${record.newNouns} new nouns`);
  });
  const summary = plotglass.getTensionMetrics(tensions);
  console.log(`  Overall: ${pacing.pacingTrend}, average velocity ${pacing.averageVelocity} words/sentence; `
    + `tension peak ${summary.maxSuspenseScore}, average ${summary.averageSuspenseScore} (${summary.pacingStyle})`);
}

module.exports = { print };
