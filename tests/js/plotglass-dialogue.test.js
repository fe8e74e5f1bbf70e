'use strict';
// Dialogue of libplotglass seen from JS: extraction with speaker attribution,
// patterns over attributed lines and dialogue realism.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const plotglass = loadPlotglass();

function assertThrowsCode(run, code, messagePart) {
  assert.throws(run, (error) => {
    assert.equal(error.code, code);
    if (messagePart) assert.ok(error.message.includes(messagePart), error.message);
    return true;
  });
}

test('extractDialogue: tagged lines carry their verb, others have no tagVerb key', () => {
  const text = '\u201cHi,\u201d Anna said.\nBen asked, \u201cWhy?\u201d';
  const lines = plotglass.extractDialogue(text, 3, ['Anna', 'Ben']);
  assert.deepEqual(lines, [
    { confidence: 0.95, method: 'explicit_tag', quote: 'Hi,', sceneId: 3, speaker: 'Anna', tagVerb: 'said' },
    { confidence: 0.9, method: 'explicit_tag', quote: 'Why?', sceneId: 3, speaker: 'Ben', tagVerb: 'asked' },
  ]);
  assert.deepEqual(Object.keys(lines[0]), ['confidence', 'method', 'quote', 'sceneId', 'speaker', 'tagVerb']);

  const [unknown] = plotglass.extractDialogue('"Hello."', 0, []);
  assert.deepEqual(Object.keys(unknown), ['confidence', 'method', 'quote', 'sceneId', 'speaker']);
  assert.equal(unknown.speaker, 'Unknown');

  assert.deepEqual(plotglass.extractDialogue('"Go," said Ben to Anna. Anna told him.', 2.9, ['Anna', 'Ben'])
    .map(({ speaker, method, sceneId }) => [speaker, method, sceneId]),
  [['Ben', 'explicit_tag', 2], ['Anna', 'indirect_speech', 2]]);
  assert.deepEqual(plotglass.extractDialogue('', 0, ['Anna']), []);
});

test('extractDialogue: reported speech after a capitalised word, an apostrophe before a digit', () => {
  assert.deepEqual(plotglass.extractDialogue('When Anna told him the news.', 0, ['Anna']),
    [{ confidence: 0.8, method: 'indirect_speech', quote: 'Anna told him', sceneId: 0, speaker: 'Anna' }]);
  assert.deepEqual(plotglass.extractDialogue('Then Miss Bingley told me so.', 0, ['Bingley'])
    .map(({ speaker, quote }) => [speaker, quote]), [['Bingley', 'Bingley told me']]);
  assert.deepEqual(plotglass.extractDialogue('\u2018Back in the \u201990s we danced,\u2019 Anna said.', 0, ['Anna'])
    .map(({ quote }) => quote), ['Back in the \u201990s we danced,']);
});

test('extractDialogue: arguments are converted in order and the first failure is thrown', () => {
  assertThrowsCode(() => plotglass.extractDialogue(undefined, 'x', 5), 'StringExpected');
  assertThrowsCode(() => plotglass.extractDialogue('"Hi."', '1', []), 'NumberExpected');
  assertThrowsCode(() => plotglass.extractDialogue('"Hi."', 1, 'Anna'), 'ArrayExpected');
  assertThrowsCode(() => plotglass.extractDialogue('"Hi."', 1, ['Anna', 7]), 'StringExpected');
});

function line(sceneId, speaker, quote = 'Hello there.', extra = {}) {
  return { sceneId, quote, speaker, confidence: 0.5, method: 'proximity', ...extra };
}

test('analyzeDialoguePatterns: counts, statistics and the flow of one scene', () => {
  const analysis = plotglass.analyzeDialoguePatterns(
    [line(1, 'A', 'Why?'), line(1, 'B'), line(1, 'A', 'No!'), line(1, 'Unknown')], ['A', 'B', 'C']);
  assert.deepEqual(Object.keys(analysis), ['attributedLines', 'attributionRate', 'conversationFlow',
    'dialogueDistribution', 'mostTalkative', 'mostVerbose', 'perCharacter', 'sameSoundingPairs', 'totalLines',
    'voiceProfiles']);
  assert.equal(analysis.totalLines, 4);
  assert.equal(analysis.attributedLines, 3);
  assert.equal(analysis.mostTalkative, 'A');
  assert.deepEqual(Object.keys(analysis.perCharacter), ['A', 'B']);
  assert.deepEqual(analysis.perCharacter.A, {
    avgLineLength: 1, exclamationRate: 0.5, lineCount: 2, questionRate: 0.5, vocabularyRichness: 1, wordCount: 2,
  });
  assert.deepEqual(analysis.dialogueDistribution, { A: 2 / 3, B: 1 / 3 });
  const flow = analysis.conversationFlow;
  const edges = flow.edges.map(({ from, to, count }) => `${from}>${to}:${count}`).sort();
  assert.deepEqual(edges, ['A>B:1', 'B>A:1']);
  assert.deepEqual(flow.neverInitiators, ['B']);
  assert.deepEqual(flow.dominators, ['A']);
  assert.deepEqual(flow.monologues, []);

  const monologue = plotglass.analyzeDialoguePatterns(Array.from({ length: 5 }, () => line(4, 'A')), []);
  assert.deepEqual(monologue.conversationFlow.monologues, [{ lineCount: 5, sceneId: 4, speaker: 'A' }]);
  assert.equal(monologue.mostTalkative, '');
});

test('analyzeDialoguePatterns reads what extractDialogue gives', () => {
  const text = '"Come in," said Elizabeth.\n"Thank you," Darcy replied.\n"Sit down," Elizabeth urged.';
  const lines = plotglass.extractDialogue(text, 0, ['Elizabeth', 'Darcy']);
  const { voiceProfiles, conversationFlow } = plotglass.analyzeDialoguePatterns(lines, ['Elizabeth', 'Darcy']);
  assert.deepEqual(voiceProfiles.Elizabeth.speechVerbsUsed, ['said', 'urged']);
  assert.equal(voiceProfiles.Elizabeth.tagVarietyScore, 1);
  assert.deepEqual(conversationFlow.neverInitiators, ['Darcy']);
});

test('analyzeDialoguePatterns: DialogueLineInput is read field by field', () => {
  const run = (input) => () => plotglass.analyzeDialoguePatterns([input], []);
  assert.doesNotThrow(run(line(0, 'A', 'Hi.', { tagVerb: undefined })));
  assertThrowsCode(run(line(0, 'A', 'Hi.', { tagVerb: null })), 'StringExpected', ' on DialogueLineInput.tagVerb');
  const { quote, ...withoutQuote } = line(0, 'A');
  assertThrowsCode(run(withoutQuote), 'InvalidArg', 'Missing field `quote`');
  assertThrowsCode(run(line('0', 'A')), 'NumberExpected', ' on DialogueLineInput.sceneId');
  assertThrowsCode(() => plotglass.analyzeDialoguePatterns([], [1]), 'StringExpected');
});

test('analyzeDialogueRealism: parallel arrays are zipped to the shortest', () => {
  const result = plotglass.analyzeDialogueRealism([1, 2, 3], ['ANNA', 'Zed'],
    ['As you know, Bob, the reactor is failing.', Array(151).fill('word').join(' '), 'Unused.'], ['Anna']);
  assert.deepEqual(result.issues, [
    { characters: ['ANNA'], description: 'ANNA uses expository dialogue pattern: "as you know"',
      issueType: 'info_dump', scene: 1, severity: 0.6 },
    { characters: ['Zed'], description: 'Zed has a 151-word dialogue turn (unrealistically long for conversation)',
      issueType: 'info_dump', scene: 2, severity: 0.7 },
  ]);
  assert.equal(result.infoDumpCount, 2);
  assert.deepEqual(result.characterVoices.map(({ character }) => character), ['Anna']);
  assert.deepEqual(Object.keys(result), ['characterVoices', 'infoDumpCount', 'issues', 'overallRealism',
    'powerDynamics', 'voiceDistinctiveness', 'voicePairs']);

  const none = plotglass.analyzeDialogueRealism([1, 2], [], ['A', 'B'], ['Anna']);
  assert.deepEqual(none, { characterVoices: [], infoDumpCount: 0, issues: [], overallRealism: 0.75,
    powerDynamics: [], voiceDistinctiveness: 0.5, voicePairs: [] });
  assert.equal(plotglass.analyzeDialogueRealism([0], ['A'], [Array(150).fill('w').join(' ')], []).issues.length, 0);
  assertThrowsCode(() => plotglass.analyzeDialogueRealism([0], ['A'], ['x'], 'Anna'), 'ArrayExpected');
});
