'use strict';
// checkStyle: counts, rates, the sorted findings with locations and the
// in-dialogue flag, and the caller's tics.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadQuillmark } = require('./addons');
const { assertPlainData } = require('./quillmark-helpers');

const { checkStyle } = loadQuillmark();

const categories = ['adverbs', 'filterWords', 'hedges', 'cliches', 'tics', 'passive', 'nominalizations'];
const zeros = Object.fromEntries(categories.map((key) => [key, 0]));
const spans = (result) => result.findings.map((f) => [f.rule, f.location.excerpt]);

test('a text without words gives zeros and no findings', () => {
  for (const text of ['', '   \n\n', '# Heading only\n', '---\n']) {
    const result = checkStyle(text);
    assert.deepEqual(result, { words: 0, counts: zeros, perThousand: zeros, findings: [] }, JSON.stringify(text));
  }
});

test('result keys come in order as plain data properties', () => {
  const result = checkStyle('She was seen by him.\n\nHe "really" made a decision quickly.');
  assert.deepEqual(Object.keys(result), ['words', 'counts', 'perThousand', 'findings']);
  assert.deepEqual(Object.keys(result.counts), categories);
  assert.deepEqual(Object.keys(result.perThousand), categories);
  assert.deepEqual(Object.keys(result.findings[0]), ['rule', 'message', 'location', 'inDialogue']);
  assert.deepEqual(Object.keys(result.findings[0].location), ['line', 'column', 'offset', 'length', 'excerpt']);
  assertPlainData(result);
  assert.deepEqual(result.findings.map((f) => f.rule), ['passive', 'filter', 'adverb', 'hedge', 'nominal', 'adverb']);
  const nominal = result.findings.find((f) => f.rule === 'nominal');
  assert.equal(nominal.message, 'made a decision -> decided');
  assert.deepEqual(nominal.location, { line: 3, column: 13, offset: 34, length: 15, excerpt: 'made a decision' });
});

test('rates are per thousand words from the full counts', () => {
  const text = `Quickly, slowly and gently ${'cats '.repeat(245)}sat.`;
  const result = checkStyle(text);
  assert.equal(result.words, 250);
  assert.equal(result.counts.adverbs, 3);
  assert.equal(result.perThousand.adverbs, 12);
  assert.equal(result.perThousand.hedges, 0);
});

test('findings sort by start, then end; ties keep the category order', () => {
  // "really" is an adverb and a hedge on one span: adverb first.
  // "sort of" (hedge) and the tic "sort" start together: the shorter first.
  const result = checkStyle('It was sort of really odd.', { tics: ['sort'] });
  assert.deepEqual(result.findings.map((f) => [f.rule, f.location.offset, f.location.length]), [
    ['tic', 7, 4], ['hedge', 7, 7], ['adverb', 15, 6], ['hedge', 15, 6],
  ]);
});

test('tics: longest first under one first word, case and apostrophes folded, blanks skipped', () => {
  const text = 'You know what? I said, you know, it was fine. YOU KNOW.';
  const result = checkStyle(text, { tics: ['you know', 'You know what'] });
  assert.deepEqual(result.findings.filter((f) => f.rule === 'tic').map((f) => f.location.excerpt),
    ['You know what', 'you know', 'YOU KNOW']);
  assert.equal(result.counts.tics, 3);

  assert.deepEqual(checkStyle(text, { tics: ['   ', '\u00a0\t'] }), checkStyle(text));
  assert.deepEqual(checkStyle(text, { tics: [] }), checkStyle(text));
  const curly = checkStyle("I don't know.", { tics: ['don\u2019t know'] });
  assert.deepEqual(curly.findings.filter((f) => f.rule === 'tic').map((f) => f.message), ["don't know"]);
  const punctuated = checkStyle('you know, right', { tics: ['know,'] });
  assert.equal(punctuated.counts.tics, 0);
});

test('inDialogue: the span must lie wholly inside one dialogue span', () => {
  const quoted = checkStyle('"Really," she said. "It is sort" of odd. Slowly "I think" so.');
  assert.deepEqual(quoted.findings.map((f) => [f.location.excerpt, f.rule, f.inDialogue]), [
    ['Really', 'adverb', true], ['Really', 'hedge', true], // equal to the quoted span
    ['sort" of', 'hedge', false], // starts inside, ends after
    ['Slowly', 'adverb', false],
    ['I think', 'hedge', true], ['think', 'filter', true],
  ]);
  const straddling = checkStyle('I "think so".');
  assert.deepEqual(spans(straddling), [['hedge', 'I "think'], ['filter', 'think']]);
  assert.deepEqual(straddling.findings.map((f) => f.inDialogue), [false, true]);
  assert.ok(checkStyle('He walked quickly. She really did.').findings.every((f) => !f.inDialogue));
});

test('screenplay dialogue lines count as dialogue', () => {
  const script = 'INT. HOUSE - DAY\n\nJohn walks slowly in.\n\nJOHN\n(quietly)\nI really think so.\n';
  const result = checkStyle(script, { format: 'fountain' });
  assert.deepEqual(result.findings.map((f) => [f.location.excerpt, f.inDialogue, f.location.line]), [
    ['slowly', false, 3], ['really', true, 7], ['really', true, 7], ['think', true, 7],
  ]);
});
