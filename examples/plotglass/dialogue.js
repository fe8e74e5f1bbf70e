'use strict';
// Dialogue: the quoted lines of each chapter with who speaks them and how the
// speaker was found, then the patterns and realism of all of them.
const knownCharacters = ['Mr. Bennet', 'Mrs. Bennet', 'Elizabeth', 'Jane', 'Lydia', 'Kitty', 'Mary', 'Bingley',
  'Darcy', 'Charlotte'];

// A quote on one line, shortened to about `width` characters.
function excerpt(quote, width = 50) {
  const flat = quote.replace(/\s+/g, ' ');
  return flat.length > width ? `${flat.slice(0, width - 3)}...` : flat;
}

function print(plotglass, manuscript, chapters) {
  console.log('\nDialogue (libplotglass)');
  const lines = chapters.flatMap(({ text }, scene) => plotglass.extractDialogue(text, scene, knownCharacters));
  const bySpeaker = new Map();
  for (const line of lines) {
    const entry = bySpeaker.get(line.speaker) || { count: 0, methods: new Map(), first: line };
    entry.count += 1;
    entry.methods.set(line.method, (entry.methods.get(line.method) || 0) + 1);
    bySpeaker.set(line.speaker, entry);
  }
  console.log(`  ${lines.length} lines in ${chapters.length} chapters, by speaker, with how they were attributed:`);
  const rows = [...bySpeaker].sort(([a, x], [b, y]) => y.count - x.count || a.localeCompare(b));
  for (const [speaker, { count, methods, first }] of rows) {
    const how = [...methods].sort((a, b) => b[1] - a[1]).map(([method, n]) => `${method} ${n}`).join(', ');
    console.log(`    ${speaker.padEnd(12)} ${String(count).padStart(3)}  ${how}`);
    const verb = first.tagVerb ? `, "${first.tagVerb}"` : '';
    console.log(`${''.padEnd(22)}first: "${excerpt(first.quote)}" (${first.method}${verb}, ${first.confidence})`);
  }

  const patterns = plotglass.analyzeDialoguePatterns(lines, knownCharacters);
  console.log(`  Attributed: ${(patterns.attributionRate * 100).toFixed(0)}% of the lines; never opens an exchange: `
    + `${[...patterns.conversationFlow.neverInitiators].sort().join(', ') || 'nobody'}`);
  const realism = plotglass.analyzeDialogueRealism(lines.map(({ sceneId }) => sceneId),
    lines.map(({ speaker }) => speaker), lines.map(({ quote }) => quote), knownCharacters);
  console.log(`  Realism ${realism.overallRealism.toFixed(2)}, voice distinctiveness `
    + `${realism.voiceDistinctiveness.toFixed(2)}, ${realism.infoDumpCount} info dumps`);
  for (const { description } of realism.issues.slice(0, 3)) console.log(`    ${description}`);
}

module.exports = { print };
