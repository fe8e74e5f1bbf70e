'use strict';
// Dialogue: extraction chapter by chapter, then patterns and realism over all
// the lines of the novel.
function extractAll(plotglass, novel) {
  return novel.chapters.flatMap(({ text }, scene) => plotglass.extractDialogue(text, scene, novel.knownCharacters));
}

function cases(plotglass, novel) {
  const lines = extractAll(plotglass, novel);
  const scenes = lines.map(({ sceneId }) => sceneId);
  const speakers = lines.map(({ speaker }) => speaker);
  const quotes = lines.map(({ quote }) => quote);
  return [
    { label: 'extractDialogue, every chapter',
      run: () => novel.chapters.forEach(({ text }, scene) => plotglass.extractDialogue(text, scene, novel.knownCharacters)) },
    { label: `analyzeDialoguePatterns, ${lines.length} lines`,
      run: () => plotglass.analyzeDialoguePatterns(lines, novel.knownCharacters) },
    { label: `analyzeDialogueRealism, ${lines.length} lines`,
      run: () => plotglass.analyzeDialogueRealism(scenes, speakers, quotes, novel.knownCharacters) },
  ];
}

module.exports = { name: 'dialogue', cases };
