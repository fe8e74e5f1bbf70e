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

// The functions neither the benchmark nor the main job calls, over each chapter.
function extras(pg, novel) {
  const texts = novel.chapters.map(({ text }) => text);
  const lines = texts.map((text) => text.split('\n').filter(Boolean).slice(0, 40));
  novel.chapters.forEach(({ text }, scene) => {
    const words = text.split(/\s+/).filter(Boolean);
    pg.computeSceneConfidence(text, scene);
    pg.wordFrequencies(text, 20);
    pg.wordFrequenciesFromWords(words, 20);
    pg.computeFindingConfidence(words.length % 50, 50, scene / texts.length);
    pg.computeReadabilityConfidence(words.length, lines[scene].length);
    pg.explainPacing(words.length / Math.max(1, lines[scene].length), scene, scene % 2 === 0, (scene % 10) / 10);
    pg.explainTension((scene % 7) / 7, (scene % 5) / 5, scene, scene % 4, Math.max(0, scene - 3), texts.length, 0.9);
    pg.explainToneShift('calm', scene % 2 ? 'tense' : 'joyful', scene, 'romance');
    pg.explainWhiteRoom(scene, scene % 9, words.length);
    pg.explainReadability(scene % 14, 6, 10, 'literary');
    pg.explainShowDontTell('telling_verbs', lines[scene][0] || '');
    pg.measureVoiceDriftFromText(novel.knownCharacters[scene % novel.knownCharacters.length], lines[scene].slice(0, 20), lines[scene].slice(20));
  });
  const first = pg.buildVoiceProfile('Elizabeth', lines[0]);
  texts.forEach((_, scene) => pg.measureVoiceDrift(first, pg.buildVoiceProfile('Elizabeth', lines[scene])));
  pg.trainAndSimilarity(texts.slice(0, 20), 'Elizabeth', 'Darcy');
  pg.trainAndFindNearest(texts.slice(0, 20), 'Darcy', 10);
  pg.analyzeSubtext(lines[0], [1, 2], lines[1], lines[2], lines[3], lines[4], [3], lines[5], 'scene');
  pg.buildMentalModel(lines[0], lines[1], lines[2], lines[3]);
  const mentions = novel.knownCharacters.map((name, index) => [name, [index, index + 1]]);
  pg.resolveEntitiesWithCorrections(mentions, 'character', []);
}
for (const novel of manuscripts) {
  console.log(`${novel.name} | other functions | ${digestOf((recorded) => extras(recorded, novel))}`);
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
