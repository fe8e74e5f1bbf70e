'use strict';
// Readability of the whole manuscript and the first findings of the grammar
// check, each with the UTF-16 offsets a JS editor underlines.
function print(plotglass, manuscript) {
  const r = plotglass.computeReadability(manuscript);
  console.log('\nReadability and grammar (libplotglass)');
  console.log(`  ${r.wordCount} words, ${r.sentenceCount} sentences, ${r.syllableCount} syllables`);
  console.log(`  Flesch-Kincaid ${r.fkgl} (${r.gradeLevels.fkgl}), Flesch ease ${r.fleschEase} `
    + `(${r.gradeLevels.fleschEase}), Gunning Fog ${r.gunningFog}, SMOG ${r.smog}, ARI ${r.ari}, `
    + `Coleman-Liau ${r.colemanLiau}, Dale-Chall ${r.daleChall} (${r.gradeLevels.daleChall})`);
  console.log(`  Grade variance across paragraphs: ${r.readabilityVariance}`);
  const findings = plotglass.checkGrammar(manuscript);
  console.log(`  Grammar findings: ${findings.length}; the first ones:`);
  for (const { kind, utf16Start, utf16End, message, replacements } of findings.slice(0, 8)) {
    const suggestion = replacements.length && replacements[0] ? ` (try: ${replacements.join(', ')})` : '';
    console.log(`    ${String(utf16Start).padStart(6)}-${utf16End} ${kind.padEnd(10)} ${message}${suggestion}`);
  }
}

module.exports = { print };
