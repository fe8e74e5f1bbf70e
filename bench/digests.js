'use strict';
// Digests of what both add-ons return on the corpus novels, so that a change
// meant to keep results can be checked against the build it started from:
//   node bench/digests.js [build-dir] > digests.txt
// then the same with the other build, and `diff` the two files. Every call the
// benchmark cases and the main job's sections make of libplotglass is hashed
// (one digest per case, over the reference novel and over the six novels), and
// every function of libquillmark_node over each novel.
const crypto = require('node:crypto');
const fs = require('node:fs');
const path = require('node:path');
const novels = require('./plotglass/novels');
const { resultDigests } = require('../tests/js/quillmark-digests');

const root = path.join(__dirname, '..');
const buildDir = path.resolve(process.argv[2] || path.join(root, 'build'));
const plotglass = require(path.join(buildDir, 'libplotglass.node'));
const quillmark = require(path.join(buildDir, 'libquillmark_node.node'));

const suiteNames = fs.readdirSync(path.join(__dirname, 'plotglass'))
  .filter((file) => file.endsWith('.js') && file !== 'novels.js').sort();
const sectionNames = fs.readdirSync(path.join(root, 'examples', 'plotglass')).filter((file) => file.endsWith('.js')).sort();

// The add-on's functions, each feeding what it returns (or throws) into `hash`.
function recording(hash) {
  const functions = {};
  for (const [name, fn] of Object.entries(plotglass)) {
    functions[name] = (...args) => {
      let result;
      try {
        result = fn(...args);
      } catch (error) {
        hash.update(`${name} threw ${error.code} ${error.message}\n`);
        throw error;
      }
      hash.update(`${name} ${JSON.stringify(result)}\n`);
      return result;
    };
  }
  return functions;
}

function digestOf(run) {
  const hash = crypto.createHash('sha256');
  run(recording(hash));
  return hash.digest('hex');
}

const manuscripts = [novels.reference(), novels.allNovels()];
for (const file of suiteNames) {
  const suite = require(path.join(__dirname, 'plotglass', file));
  for (const novel of manuscripts) {
    // Inputs are built once with the plain add-on; each case's calls are recorded.
    const count = suite.cases(plotglass, novel).length;
    for (let index = 0; index < count; ++index) {
      let label;
      const digest = digestOf((recorded) => {
        const chosen = suite.cases(recorded, novel)[index];
        label = chosen.label;
        chosen.run();
      });
      console.log(`${novel.name} | ${suite.name}: ${label} | ${digest}`);
    }
  }
}

const quiet = console.log;
for (const file of sectionNames) {
  const section = require(path.join(root, 'examples', 'plotglass', file));
  for (const novel of manuscripts) {
    const chapters = novel.chapters.map(({ heading, text }) => ({ heading, text }));
    console.log = () => {};
    const digest = digestOf((recorded) => section.print(recorded, novel.text, chapters));
    console.log = quiet;
    console.log(`${novel.name} | main job: ${file} | ${digest}`);
  }
}

const novelFiles = fs.readdirSync(path.join(root, 'corpus', 'novels')).sort()
  .map((file) => path.join(root, 'corpus', 'novels', file));
for (const [key, digest] of Object.entries(resultDigests(quillmark, novelFiles))) {
  console.log(`${path.basename(key)} | ${digest}`);
}
