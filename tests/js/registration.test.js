'use strict';
// What loading gives: the exported functions in registration order, one
// exported symbol per library, and a full `exports` in every worker thread.
const test = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const { Worker } = require('node:worker_threads');
const { addonPath, loadPlotglass, loadQuillmark, loadProbe } = require('./addons');

// Registration order of libplotglass: the property order of its `exports`.
const plotglassOrder = [
  'checkGrammar', 'computeReadability', 'listStructureTemplates', 'detectGenre', 'analyzeOpening',
  'genreFromLabel', 'getGenreProfile', 'analyzeResolution', 'detectGenreSmart', 'validateStructure',
  'detectThemesSmart', 'analyzeForeshadowing', 'suggestBestTemplate', 'checkGenreCompliance',
  'evaluateAgainstGenre', 'getStructureTemplate', 'trackThematicArgument', 'computeNarrativeEntropy',
  'buildPromisePayoffLedger', 'analyzePacing', 'compareVoices', 'analyzeSubtext', 'aggregatePacing',
  'extractDialogue', 'buildVoiceProfile', 'getTensionMetrics', 'measureVoiceDrift', 'analyzeSyntaxTension',
  'collectProseExamples', 'reciprocalRankFusion', 'analyzeCharacterVoices', 'analyzeDialogueRealism',
  'analyzeDialoguePatterns', 'analyzeSceneInfoDensity', 'measureVoiceDriftFromText', 'analyzeGaps',
  'analyzeScene', 'buildTimeline', 'resolveEntities', 'trackEpistemics', 'analyzeCausality',
  'trackWorldState', 'buildMentalModel', 'resolveCoreferences', 'buildCharacterGenderMap',
  'resolveEntitiesWithCorrections', 'explainPacing', 'explainTension', 'wordFrequencies', 'explainToneShift',
  'explainWhiteRoom', 'explainReadability', 'trainAndSimilarity', 'explainShowDontTell',
  'trainAndFindNearest', 'computeSceneConfidence', 'computeFindingConfidence', 'wordFrequenciesFromWords',
  'computeReadabilityConfidence',
];

const quillmarkOrder = [
  'report', 'checkStyle', 'findEchoes', 'sectionArc', 'findRepeats', 'analyzeRhythm', 'analyzeDialogue',
  'sentenceStarters',
];

// The attached functions are some of `order`, in the same relative order.
function assertInRegistrationOrder(exported, order) {
  const names = Object.keys(exported);
  for (const name of names) {
    assert.ok(order.includes(name), `${name} is not a known function`);
    assert.equal(typeof exported[name], 'function', name);
  }
  const positions = names.map((name) => order.indexOf(name));
  assert.deepEqual(positions, [...positions].sort((a, b) => a - b), 'exports keep the registration order');
}

test('libplotglass attaches its functions in registration order', () => {
  assertInRegistrationOrder(loadPlotglass(), plotglassOrder);
});

test('libquillmark_node attaches its functions in registration order', () => {
  assertInRegistrationOrder(loadQuillmark(), quillmarkOrder);
});

test('each library exports only its module entry', () => {
  for (const name of ['plotglass', 'quillmark_node']) {
    const symbols = execFileSync('nm', ['-D', '--defined-only', addonPath(name)], { encoding: 'utf8' })
      .trim().split('\n').map((line) => line.trim().split(/\s+/).pop());
    assert.deepEqual(symbols, ['napi_register_module_v1'], name);
  }
});

test('four worker threads load the add-ons at once, each with its own full exports', async () => {
  const expected = {
    plotglass: Object.keys(loadPlotglass()),
    quillmark: Object.keys(loadQuillmark()),
    probe: Object.keys(loadProbe()),
  };
  const source = `
    const { parentPort, workerData } = require('node:worker_threads');
    const { loadPlotglass, loadQuillmark, loadProbe } = require(workerData.addons);
    const probe = loadProbe();
    parentPort.postMessage({
      plotglass: Object.keys(loadPlotglass()),
      quillmark: Object.keys(loadQuillmark()),
      probe: Object.keys(probe),
      echoed: probe.readText('from a worker'),
    });`;
  const runs = Array.from({ length: 4 }, () => new Promise((resolve, reject) => {
    const worker = new Worker(source, { eval: true, workerData: { addons: require.resolve('./addons') } });
    worker.once('message', resolve);
    worker.once('error', reject);
  }));
  for (const result of await Promise.all(runs)) {
    assert.deepEqual(result, { ...expected, echoed: 'from a worker' });
  }
});
