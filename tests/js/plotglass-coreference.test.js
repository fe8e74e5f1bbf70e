'use strict';
// Coreference and the character gender map, seen from JS.
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass } = require('./addons');

const { resolveCoreferences, buildCharacterGenderMap } = loadPlotglass();

const pronouns = (result) => result.mentions.filter((m) => m.isPronoun)
  .map(({ text, resolvedTo, confidence }) => [text, resolvedTo, confidence]);

test('resolveCoreferences gives byte-ordered mentions, counts and the resolution rate', () => {
  const result = resolveCoreferences('Anna walked in. She smiled.', ['Anna']);
  assert.deepEqual(Object.keys(result), ['characterMentions', 'mentions', 'pronounResolutionRate']);
  assert.deepEqual(Object.keys(result.mentions[0]), ['confidence', 'isPronoun', 'resolvedTo', 'start', 'text']);
  assert.deepEqual(result, {
    characterMentions: { Anna: 2 },
    mentions: [
      { confidence: 0.95, isPronoun: false, resolvedTo: 'Anna', start: 0, text: 'Anna' },
      { confidence: 0.55, isPronoun: true, resolvedTo: 'Anna', start: 16, text: 'She' },
    ],
    pronounResolutionRate: 1,
  });
  const unresolved = resolveCoreferences('Anna walked in. He smiled.', ['Anna'], { Anna: 'female' });
  assert.deepEqual(pronouns(unresolved), [['He', null, 0]]);
  assert.equal(unresolved.pronounResolutionRate, 0);
  assert.deepEqual(unresolved.characterMentions, { Anna: 1 });
});

test('the gender map: built from the text when absent, used as given otherwise', () => {
  const text = 'Tom said he was tired. He slept. His dog barked.';
  // Built: Tom is male, so "he" 5 bytes on is a close known-gender match.
  for (const absent of [undefined, null]) {
    assert.deepEqual(pronouns(resolveCoreferences(text, ['Tom'], absent))[0], ['he', 'Tom', 0.85]);
  }
  assert.deepEqual(pronouns(resolveCoreferences(text, ['Tom'], {}))[0], ['he', 'Tom', 0.55]);
  assert.deepEqual(pronouns(resolveCoreferences(text, ['Tom'], { Tom: undefined }))[0], ['he', 'Tom', 0.55]);
  assert.deepEqual(pronouns(resolveCoreferences('Tom sat.\n\nHe slept.', ['Tom'], { Tom: 'male' })), [['He', 'Tom', 0.7]]);
  assert.throws(() => resolveCoreferences(text, ['Tom'], { Tom: 5 }), { code: 'StringExpected' });
  assert.throws(() => resolveCoreferences(text, 'Tom'), { code: 'ArrayExpected' });
  assert.throws(() => resolveCoreferences(5, []), { code: 'StringExpected' });
});

test('every mention start and text refer to the given text', () => {
  const text = 'İstanbul, İ said. Tom Yıldız smiled; he knew Tom.';
  const bytes = Buffer.from(text);
  const { mentions } = resolveCoreferences(text, ['Tom', 'Yıldız']);
  assert.equal(mentions.length, 4);
  for (const { start, text: mentionText } of mentions) {
    assert.equal(bytes.subarray(start, start + Buffer.byteLength(mentionText)).toString(), mentionText);
  }
  assert.deepEqual(mentions.map((m) => m.text), ['Tom', 'Yıldız', 'he', 'Tom']);
});

test('buildCharacterGenderMap counts gendered pronouns near each name', () => {
  assert.deepEqual(buildCharacterGenderMap(['Tom said he was tired. He slept. His dog barked.'], ['Tom']), { Tom: 'male' });
  assert.deepEqual(buildCharacterGenderMap(['Tom said he was tired.'], ['Tom']), { Tom: 'unknown' });
  const both = buildCharacterGenderMap(['Zed saw her. She waved; she left.', 'Anna: he, him, his.'], ['Zed', 'Anna']);
  assert.deepEqual(Object.keys(both), ['Anna', 'Zed']);
  assert.deepEqual(both, { Anna: 'male', Zed: 'female' });
  assert.deepEqual(buildCharacterGenderMap([], ['Tom']), { Tom: 'unknown' });
  assert.throws(() => buildCharacterGenderMap(['x'], [1]), { code: 'StringExpected' });
});

test('a name may begin or end with punctuation; one too long for a pattern is invalid input', () => {
  const junior = resolveCoreferences('Sammy Jr. left. He slept.', ['Sammy Jr.'], { 'Sammy Jr.': 'male' });
  assert.deepEqual(junior.mentions.filter((m) => !m.isPronoun).map((m) => m.start), [0]);
  assert.deepEqual(pronouns(junior), [['He', 'Sammy Jr.', 0.85]]);
  assert.deepEqual(junior.characterMentions, { 'Sammy Jr.': 2 });
  assert.deepEqual(resolveCoreferences('Tomorrow he left.', ['Tom']).characterMentions, { Tom: 0 });

  const long = 'a'.repeat(1 << 20);
  const refused = { code: 'GenericFailure', message: 'invalid input: names[1] is too long to search for (1048576 bytes)' };
  assert.throws(() => resolveCoreferences('Tom left.', ['Tom', long]), refused);
  assert.throws(() => buildCharacterGenderMap(['Tom left.'], ['Tom', long]), refused);
});
