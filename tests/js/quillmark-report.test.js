'use strict';
// report: the whole picture of a manuscript, its key order, its fixed
// settings and the cut of its four top lists.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadQuillmark } = require('./addons');
const { throwsWith, assertPlainData } = require('./quillmark-helpers');

const quill = loadQuillmark();
const { report } = quill;

const reportKeys = [
  'counts', 'readability', 'readabilityBySection', 'diversity', 'dialogue', 'sentenceLengths', 'style',
  'stylePerThousand', 'echoes', 'echoesPerThousand', 'repeatedStarterRuns', 'monotonousRuns', 'longSentences',
  'topWords', 'topRepeats', 'topStarters', 'overused',
];
const categories = ['adverbs', 'filterWords', 'hedges', 'cliches', 'tics', 'passive', 'nominalizations'];
const topLists = ['topWords', 'topRepeats', 'topStarters', 'overused'];

const text = '# One\n\nThen he ran far away. Then he ran far away. Then he ran far away. I think she was quite sure. '
  + 'Darcy saw Darcy. Darcy came, Darcy came, Darcy came back.\n\n# Two\n\n"She was seen by him," very quickly.';

test('the report lists its keys in order as plain data properties', () => {
  const result = report(text);
  assert.deepEqual(Object.keys(result), reportKeys);
  assert.deepEqual(Object.keys(result.counts), [
    'words', 'characters', 'charactersNoSpaces', 'sentences', 'paragraphs', 'readingMinutes', 'speakingMinutes',
  ]);
  assert.deepEqual(Object.keys(result.readability), [
    'fleschReadingEase', 'fleschKincaidGrade', 'gunningFog', 'colemanLiau', 'automatedReadability', 'words', 'sentences',
  ]);
  assert.deepEqual(Object.keys(result.readabilityBySection[0]), ['title', 'scores']);
  assert.deepEqual(result.readabilityBySection.map((row) => row.title), ['One', 'Two']);
  assert.deepEqual(Object.keys(result.diversity), ['words', 'unique', 'ttr', 'mattr', 'window']);
  assert.deepEqual(Object.keys(result.style), categories);
  assert.deepEqual(Object.keys(result.stylePerThousand), categories);
  assert.deepEqual(Object.keys(result.topWords[0]), ['word', 'count']);
  assert.deepEqual(Object.keys(result.overused[0]), [
    'word', 'count', 'documentPerMillion', 'baselinePerMillion', 'ratio',
  ]);
  assertPlainData(result);
});

test('the report agrees with the single-purpose functions at their defaults', () => {
  const result = report(text);
  const style = quill.checkStyle(text);
  assert.deepEqual([result.style, result.stylePerThousand], [style.counts, style.perThousand]);
  assert.equal(result.counts.words, style.words);
  assert.equal(result.echoes, quill.findEchoes(text).length);
  assert.equal(result.echoesPerThousand, (result.echoes * 1000) / result.counts.words);
  const rhythm = quill.analyzeRhythm(text);
  assert.deepEqual(result.sentenceLengths, rhythm.summary);
  assert.equal(result.monotonousRuns, rhythm.findings.filter((f) => f.rule === 'monotony').length);
  assert.equal(result.longSentences, rhythm.findings.filter((f) => f.rule === 'long-sentence').length);
  const starters = quill.sentenceStarters(text);
  assert.equal(result.repeatedStarterRuns, starters.findings.length);
  assert.deepEqual(result.topStarters, starters.sentence);
  assert.deepEqual(result.topRepeats, quill.findRepeats(text).map(({ phrase, count }) => ({ word: phrase, count })));
  assert.deepEqual(result.dialogue, quill.analyzeDialogue(text).ratio);
  assert.equal(result.diversity.window, 50);
});

test('top cuts each of the four lists to its first entries', () => {
  const whole = report(text, { top: 1000 });
  assert.deepEqual(report(text, { top: -1 }), whole, '-1 wraps to 4294967295');
  for (const top of [0, 1, 2]) {
    const cut = report(text, { top });
    for (const list of topLists) assert.deepEqual(cut[list], whole[list].slice(0, top), `${list} with top ${top}`);
  }
  const defaults = report(`${text} ${'Words fill many lines, '.repeat(3)}`.repeat(8));
  assert.equal(defaults.topWords.length, 15, 'top defaults to 15');
  assert.ok(whole.topWords.length < 15 && whole.topWords.length > 2);
});

test('tics count in their category only, alongside any other category they match', () => {
  const plain = report(text);
  const withTics = report(text, { tics: ['quite', 'far away'] });
  assert.equal(plain.style.tics, 0);
  assert.equal(withTics.style.tics, 4);
  assert.equal(withTics.style.hedges, plain.style.hedges, 'quite stays a hedge too');
  const { style, stylePerThousand, ...rest } = withTics;
  const { style: plainStyle, stylePerThousand: plainRates, ...plainRest } = plain;
  assert.deepEqual(rest, plainRest);
  assert.deepEqual({ ...style, tics: 0 }, plainStyle);
  assert.equal(stylePerThousand.tics, (4 * 1000) / plain.counts.words);
});

test('a text without words gives zero figures and empty lists', () => {
  for (const empty of ['', '# Heading\n', '   ']) {
    const result = report(empty);
    for (const key of ['echoes', 'echoesPerThousand', 'repeatedStarterRuns', 'monotonousRuns', 'longSentences']) {
      assert.equal(result[key], 0, key);
    }
    for (const list of [...topLists, 'readabilityBySection']) assert.deepEqual(result[list], [], list);
    assert.ok(Object.values(result.stylePerThousand).every((rate) => rate === 0));
    assert.deepEqual(result.sentenceLengths, { count: 0, mean: 0, median: 0, stdev: 0, min: 0, max: 0 });
    assert.deepEqual(result.diversity, { words: 0, unique: 0, ttr: 0, mattr: 0, window: 50 });
  }
});

test('report options: defaults, decorations and the unknown format', () => {
  assert.deepEqual(report(text, {}), report(text));
  assert.deepEqual(report(text, null), report(text));
  throwsWith(() => report(text, { format: 'poetry' }), 'GenericFailure', /^unknown format "poetry"/);
  throwsWith(() => report(text, { top: '3' }), 'NumberExpected', / on ReportOptions\.top$/);
  throwsWith(() => report(text, { tics: [1] }), 'StringExpected', / on ReportOptions\.tics$/);
});
