'use strict';
// Columns on very long lines: a manuscript saved with CR-only line ends is one
// line for the style add-on (only a line feed ends a line), so every column is
// counted from the start of the text.
const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const { loadQuillmark } = require('./addons');

const quill = loadQuillmark();
const novel = fs.readFileSync(path.join(__dirname, '..', '..', 'corpus', 'novels', 'Persuasion.txt'), 'utf8');

// Asserts each location's line and column, counted the plain way: one walk
// over the text's bytes in offset order, a character at every byte that is not
// a UTF-8 continuation byte.
function assertLocationsCounted(text, locations) {
  const bytes = Buffer.from(text, 'utf8');
  assert.ok(locations.length > 100);
  const sorted = [...locations].sort((a, b) => a.offset - b.offset);
  let offset = 0;
  let line = 1;
  let column = 1;
  for (const location of sorted) {
    for (; offset < location.offset; ++offset) {
      if (bytes[offset] === 0x0a) {
        ++line;
        column = 1;
      } else if ((bytes[offset] & 0xc0) !== 0x80) {
        ++column;
      }
    }
    assert.deepEqual({ line: location.line, column: location.column }, { line, column }, `offset ${location.offset}`);
  }
}

test('columns of findings on one long line with wide characters count characters from the text start', () => {
  // Curly quotes and accents make characters of two and three bytes.
  const text = novel.replace(/\r?\n/g, '\r').replace(/"/g, '\u201c').replace(/e/g, '\u00e9');
  const { findings } = quill.checkStyle(text);
  assert.ok(findings.every(({ location }) => location.line === 1));
  assertLocationsCounted(text, findings.map(({ location }) => location));
  assertLocationsCounted(text, quill.findRepeats(text).flatMap(({ locations }) => locations));
});

test('CR-only line ends move no finding: the same offsets, lengths and excerpts as with line feeds', () => {
  // Without line feeds the text has no blank lines and so one paragraph, but
  // the style checks read words inside sentences, which do not change.
  const lf = novel.replace(/\r?\n\r?\n/g, '\n  ');
  const cr = lf.replace(/\n/g, '\r');
  const strip = ({ findings }) => findings.map(({ rule, message, location: { offset, length, excerpt } }) =>
    ({ rule, message, offset, length, excerpt }));
  assert.deepEqual(strip(quill.checkStyle(cr)), strip(quill.checkStyle(lf)));
  assertLocationsCounted(lf, quill.checkStyle(lf).findings.map(({ location }) => location));
});
