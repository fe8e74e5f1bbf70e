'use strict';
// Structure analysis: how the manuscript opens (its hook, the chance that a
// reader reads on, and the first problems an agent would see) and the open
// questions its story raises.

function print(plotglass, manuscript, chapters) {
  console.log('\nOpening and narrative questions (libplotglass)');
  const opening = plotglass.analyzeOpening(chapters[0].text, 'romance');
  const hook = opening.hookType ? `${opening.hookType} (score ${opening.hookScore.toFixed(2)})` : 'none detected';
  console.log(`  Opening hook: ${hook}; read-on prediction ${(opening.readOnPrediction * 100).toFixed(0)}%`);
  console.log(`  First issues: ${opening.issues.slice(0, 3).join('; ') || 'none'}`);
  console.log(`  Agent: ${opening.agentPerspective}`);

  const themes = [['marriage', 0.9], ['pride', 0.8], ['prejudice', 0.7]];
  const arcs = [['Elizabeth', 'pride to humility'], ['Darcy', 'pride to openness']];
  const entropy = plotglass.computeNarrativeEntropy(chapters.map(({ text }) => text), themes, '', 'romance', arcs);
  console.log(`  Narrative questions: ${entropy.questions.map(({ question }) => question).join(' ')}`);
  console.log(`  Pacing: ${entropy.overallPacingAssessment}`);
}

module.exports = { print };
