'use strict';
// The manuscripts the libplotglass benchmark measures: the corpus novels, each
// split into chapters at its "CHAPTER ..." heading lines (text before the first
// heading is dropped), with the reference novel's known characters.
const fs = require('node:fs');
const path = require('node:path');

const novelsDir = path.join(__dirname, '..', '..', 'corpus', 'novels');
const referenceFile = 'PrideAndPrejudice.txt';

// The reference novel's main characters, as a host would list them.
const knownCharacters = ['Elizabeth', 'Darcy', 'Jane', 'Bingley', 'Wickham', 'Collins', 'Lydia', 'Kitty',
  'Mary', 'Charlotte', 'Lady Catherine', 'Mr. Bennet', 'Mrs. Bennet', 'Georgiana', 'Gardiner'];

const headingLine = /^[ \t]*chapter\b[^\n]*$/gim;

// { heading, text } for each chapter, in order; `text` excludes the heading line.
function splitChapters(text) {
  const headings = [...text.matchAll(headingLine)];
  return headings.map((match, index) => {
    const end = index + 1 < headings.length ? headings[index + 1].index : text.length;
    return { heading: match[0].trim(), text: text.slice(match.index + match[0].length, end).replace(/^\s+/, '') };
  });
}

function loadNovel(file) {
  const text = fs.readFileSync(path.join(novelsDir, file), 'utf8');
  const chapters = splitChapters(text);
  return { name: path.basename(file, '.txt'), text, bytes: Buffer.byteLength(text), chapters, knownCharacters };
}

// The reference novel.
function reference() {
  return loadNovel(referenceFile);
}

// All six novels taken as one manuscript: their texts joined, their chapters in turn.
function allNovels() {
  const novels = fs.readdirSync(novelsDir).filter((file) => file.endsWith('.txt')).sort().map(loadNovel);
  const text = novels.map((novel) => novel.text).join('\n\n');
  return {
    name: 'all six novels',
    text,
    bytes: Buffer.byteLength(text),
    chapters: novels.flatMap((novel) => novel.chapters),
    knownCharacters,
  };
}

// The `i`-th of many distinct invented names ("Ca", "Da", ...), for casts far
// larger than a novel's.
function inventedName(i) {
  let s = '';
  let x = i + 1;
  while (x > 0) {
    s += 'bcdfghjklmnprstvz'[x % 17] + 'aeiou'[(x >> 3) % 5];
    x = Math.floor(x / 17);
  }
  return s[0].toUpperCase() + s.slice(1);
}

// The `i`-th of many distinct invented names of `letters` letters (at least
// those of inventedName(i)): inventedName(i) and then consonant-vowel pairs
// drawn from a generator seeded with `i`, so that few of the names share more
// than their first letters. Joined in one step, so that the name is one flat
// string rather than a chain of thousands of pieces.
function longInventedName(i, letters) {
  const start = inventedName(i);
  const pairs = [start];
  let x = (i + 1) >>> 0;
  for (let length = start.length; length < letters; length += 2) {
    x = (Math.imul(x, 1103515245) + 12345) >>> 0;
    pairs.push('bcdfghjklmnprstvz'[(x >>> 16) % 17] + 'aeiou'[(x >>> 8) % 5]);
  }
  return pairs.join('').slice(0, Math.max(letters, start.length));
}

module.exports = { knownCharacters, splitChapters, reference, allNovels, inventedName, longInventedName };
