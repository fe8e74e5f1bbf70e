'use strict';
// findEchoes, sectionArc, findRepeats, analyzeRhythm, analyzeDialogue and
// sentenceStarters: their options, key orders and edge results.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadQuillmark } = require('./addons');
const { throwsWith, assertPlainData } = require('./quillmark-helpers');

const quill = loadQuillmark();
const {
  findEchoes, sectionArc, findRepeats, analyzeRhythm, analyzeDialogue, sentenceStarters,
} = quill;

const locationKeys = ['line', 'column', 'offset', 'length', 'excerpt'];
const zeroLengths = { count: 0, mean: 0, median: 0, stdev: 0, min: 0, max: 0 };
const zeroRatio = { dialogueWords: 0, narrationWords: 0, ratio: 0 };

test('an empty text gives the empty form of every result', () => {
  for (const [fn, expected] of [
    [findEchoes, []],
    [sectionArc, []],
    [findRepeats, []],
    [analyzeRhythm, { lengths: [], summary: zeroLengths, variation: 0, findings: [] }],
    [analyzeDialogue, {
      ratio: zeroRatio, bySection: [], attributions: [], plainTags: 0, showyTags: 0, adverbTags: 0, untagged: 0,
    }],
    [sentenceStarters, { sentence: [], paragraph: [], findings: [] }],
  ]) {
    assert.deepEqual(fn(''), expected, fn.name);
  }
});

test('results list their keys in order as plain data properties', () => {
  const text = '# One\n\n"Leave," Mara snapped coldly. Mara left the night. The night was long.\n\n'
    + 'Then he ran far away. Then he ran far away. Then he ran far away.';
  const echo = findEchoes(text)[0];
  assert.deepEqual(Object.keys(echo), ['word', 'first', 'second', 'distance']);
  assert.deepEqual(Object.keys(echo.first), locationKeys);
  assert.deepEqual(Object.keys(sectionArc(text)[0]), [
    'section', 'words', 'dialogueRatio', 'sentenceWordsMean', 'adverbs', 'adverbsPer1K', 'passive', 'passivePer1K',
  ]);
  const repeat = findRepeats(text)[0];
  assert.deepEqual(Object.keys(repeat), ['phrase', 'words', 'count', 'locations']);
  assert.deepEqual(Object.keys(repeat.locations[0]), locationKeys);
  const rhythm = analyzeRhythm(text, { run: 2 });
  assert.deepEqual(Object.keys(rhythm), ['lengths', 'summary', 'variation', 'findings']);
  assert.deepEqual(Object.keys(rhythm.summary), ['count', 'mean', 'median', 'stdev', 'min', 'max']);
  assert.deepEqual(Object.keys(rhythm.findings[0]), ['rule', 'message', 'location', 'inDialogue']);
  const dialogue = analyzeDialogue(text);
  assert.deepEqual(Object.keys(dialogue), [
    'ratio', 'bySection', 'attributions', 'plainTags', 'showyTags', 'adverbTags', 'untagged',
  ]);
  assert.deepEqual(Object.keys(dialogue.ratio), ['dialogueWords', 'narrationWords', 'ratio']);
  assert.deepEqual(Object.keys(dialogue.bySection[0]), ['section', 'ratio']);
  assert.deepEqual(Object.keys(dialogue.attributions[0]), ['dialogue', 'adverb', 'tag', 'kind', 'speaker']);
  const starters = sentenceStarters(text);
  assert.deepEqual(Object.keys(starters), ['sentence', 'paragraph', 'findings']);
  assert.deepEqual(Object.keys(starters.sentence[0]), ['word', 'count']);
  for (const result of [echo, sectionArc(text), repeat, rhythm, dialogue, starters]) assertPlainData(result);
});

test('option fields are decorated with their record and field names', () => {
  for (const [fn, options, code, message] of [
    [findEchoes, { window: null }, 'NumberExpected', /`Null` into a native unsigned 32-bit integer on EchoOptions\.window$/],
    [findEchoes, { window: 'a', minLength: 'b' }, 'NumberExpected', / on EchoOptions\.window$/],
    [findEchoes, { includeNames: 1 }, 'BooleanExpected', /native boolean on EchoOptions\.includeNames$/],
    [findEchoes, { includeNames: null }, 'BooleanExpected', / on EchoOptions\.includeNames$/],
    [findEchoes, { ignore: 'night' }, 'ArrayExpected', 'Failed to get Array length on EchoOptions.ignore'],
    [findEchoes, { format: null }, 'StringExpected', / on EchoOptions\.format$/],
    [sectionArc, { format: 1 }, 'StringExpected', / on FormatOptions\.format$/],
    [analyzeDialogue, { format: false }, 'StringExpected', / on FormatOptions\.format$/],
    [findRepeats, { maxWords: '6' }, 'NumberExpected', / on RepeatOptions\.maxWords$/],
    [findRepeats, { minCount: {} }, 'NumberExpected', / on RepeatOptions\.minCount$/],
    [analyzeRhythm, { long: null }, 'NumberExpected', / on RhythmOptions\.long$/],
    [analyzeRhythm, { tolerance: true }, 'NumberExpected', / on RhythmOptions\.tolerance$/],
    [sentenceStarters, { run: [] }, 'NumberExpected', / on StarterOptions\.run$/],
  ]) {
    throwsWith(() => fn('a a', options), code, message);
  }
  throwsWith(() => sectionArc('x', { format: 'xml' }), 'GenericFailure', /^unknown format "xml"/);
});

test('findEchoes: window read as an unsigned 32-bit number; primitives as options give the defaults', () => {
  const near = 'The night came. The night went.';
  assert.deepEqual(findEchoes(near).map((e) => [e.word, e.distance]), [['night', 3]]);
  for (const [window, count] of [[undefined, 1], [3, 1], [2.9, 0], [NaN, 0], [0, 0]]) {
    assert.equal(findEchoes(near, { window }).length, count, `window ${window}`);
  }
  const far = `The night came. ${'Cats sat. '.repeat(40)}The night went.`;
  assert.equal(findEchoes(far).length, 0);
  assert.equal(findEchoes(far, { window: -1 }).length, 1, '-1 wraps to 4294967295');
  for (const options of [7, 'plain', true]) assert.deepEqual(findEchoes(near, options), findEchoes(near));
});

test('findEchoes: ignored words are normalised; names only on request', () => {
  const nights = 'Night fell. The night was long, and the NIGHT darker. Nights passed, nights.';
  assert.equal(findEchoes(nights).length, 4);
  // "nights" normalises to a word of its own, so its pair still echoes.
  assert.deepEqual(findEchoes(nights, { ignore: ['Night'] }).map((e) => e.first.excerpt), ['Nights']);
  assert.deepEqual(findEchoes(nights, { ignore: [] }), findEchoes(nights));
  const names = 'He met Darcy there. Later, Darcy smiled at Darcy.';
  assert.deepEqual(findEchoes(names), []);
  assert.deepEqual(findEchoes(names, { includeNames: true }).map((e) => e.word), ['darcy', 'darcy']);
});

test('findRepeats: lengths out of order give nothing; zero words still answers', () => {
  const text = 'cats eat fish slowly. cats eat fish slowly.';
  assert.deepEqual(findRepeats(text, { minWords: 4, maxWords: 3 }), []);
  assert.deepEqual(findRepeats(text).map((r) => [r.phrase, r.words, r.count]), [['cats eat fish slowly', 4, 2]]);
  assert.deepEqual(findRepeats(text, { minWords: 0, maxWords: 4 }), findRepeats(text, { minWords: 1, maxWords: 4 }));
  assert.deepEqual(findRepeats(text)[0].locations.map((l) => [l.offset, l.length]), [[0, 20], [22, 20]]);
});

test('analyzeRhythm: every sentence is long past 0 words, none past 4294967295', () => {
  const text = 'One two. Three four five. Six.';
  const result = analyzeRhythm(text, { long: 0 });
  assert.deepEqual(result.lengths, [2, 3, 1]);
  assert.deepEqual(result.findings.map((f) => [f.rule, f.message, f.location.excerpt]), [
    ['long-sentence', '2 words', 'One two.'], ['long-sentence', '3 words', 'Three four five.'],
    ['long-sentence', '1 words', 'Six.'],
  ]);
  assert.deepEqual(analyzeRhythm(text, { long: -1 }).findings, []);
  assert.equal(analyzeRhythm(text).summary.count, 3);
});

test('analyzeDialogue: optional attribution keys are left out, counts add up', () => {
  const untagged = analyzeDialogue('"Yes," the old grey man finally said. "No," he whispered.');
  assert.deepEqual(Object.keys(untagged.attributions[0]), ['dialogue', 'adverb']);
  assert.equal(untagged.attributions[0].adverb, false);
  assert.deepEqual(Object.keys(untagged.attributions[1]), ['dialogue', 'adverb', 'tag', 'kind']);

  const tagged = analyzeDialogue('\u201cLeave,\u201d Mara snapped coldly. Mara left. "Fine," said the man.');
  assert.deepEqual(tagged.attributions.map((a) => [a.dialogue.excerpt, a.tag.excerpt, a.kind, a.adverb, a.speaker]), [
    ['Leave,', 'snapped', 'showy', true, 'mara'], ['Fine,', 'said', 'plain', false, undefined],
  ]);
  assert.ok(!('speaker' in tagged.attributions[1]));
  for (const report of [untagged, tagged]) {
    const { attributions, plainTags, showyTags, untagged: none, adverbTags } = report;
    assert.equal(plainTags + showyTags + none, attributions.length);
    assert.equal(none, attributions.filter((a) => !('tag' in a)).length);
    assert.equal(adverbTags, attributions.filter((a) => a.adverb).length);
  }
});

test('analyzeDialogue reads screenplay dialogue lines', () => {
  const script = 'Title: A Long Night\nAuthor: someone\n\nINT. HOUSE - DAY\n\nMara waits by the door.\n\n'
    + 'JOHN\n(quietly)\nHello there.\n(beat)\nAre you coming?\n\nMARA\nNo.\n';
  const result = analyzeDialogue(script, { format: 'fountain' });
  assert.deepEqual(result.ratio, { dialogueWords: 6, narrationWords: 5, ratio: 6 / 11 });
  assert.deepEqual(result.bySection.map((s) => s.section), ['INT. HOUSE - DAY']);
  assert.deepEqual(result.attributions.map((a) => [a.dialogue.excerpt, a.dialogue.line, Object.keys(a).length]), [
    ['Hello there.', 10, 2], ['Are you coming?', 12, 2], ['No.', 15, 2],
  ]);
  assert.equal(result.untagged, 3);
});

test('sentenceStarters: one finding per maximal run; the lists ignore run', () => {
  const text = 'Then a came. Then b came.\n\nThen c came. So d came. So e came.';
  const two = sentenceStarters(text, { run: 2 });
  assert.deepEqual(two.findings.map((f) => [f.message, f.location.line]), [
    ['3 sentences in a row start with "then"', 1], ['2 sentences in a row start with "so"', 3],
  ]);
  assert.deepEqual(sentenceStarters(text).findings.map((f) => f.message), ['3 sentences in a row start with "then"']);
  assert.deepEqual(two.sentence, [{ word: 'then', count: 3 }, { word: 'so', count: 2 }]);
  assert.deepEqual(two.paragraph, [{ word: 'then', count: 2 }]);
  const five = sentenceStarters(text, { run: 5 });
  assert.deepEqual([five.sentence, five.paragraph, five.findings], [two.sentence, two.paragraph, []]);
});

test('sectionArc: words before the first heading form an untitled row', () => {
  const rows = sectionArc('Intro words here, quickly.\n\n# One\n\n# Two\n\nBody text was written by her.');
  assert.deepEqual(rows.map((r) => [r.section, r.words, r.adverbs, r.passive]), [
    ['(untitled)', 4, 1, 0], ['Two', 6, 0, 1],
  ]);
  assert.equal(rows[0].adverbsPer1K, 250);
});
