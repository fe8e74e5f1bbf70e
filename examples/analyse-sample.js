'use strict';
// The main job: loads both add-ons and prints an analysis of the bundled
// sample manuscript (or of the file given as the first argument).
const fs = require('node:fs');
const path = require('node:path');

const buildDir = path.join(__dirname, '..', 'build');
const plotglass = require(path.join(buildDir, 'libplotglass.node'));
const quillmark = require(path.join(buildDir, 'libquillmark_node.node'));

const manuscriptPath = process.argv[2] || path.join(__dirname, 'sample', 'pride-and-prejudice-chapters-1-3.md');
const manuscript = fs.readFileSync(manuscriptPath, 'utf8');

console.log(`Manuscript: ${path.relative(process.cwd(), manuscriptPath)} (${manuscript.length} characters)`);
console.log(`libplotglass functions: ${Object.keys(plotglass).join(', ') || '(none yet)'}`);
console.log(`libquillmark_node functions: ${Object.keys(quillmark).join(', ') || '(none yet)'}`);
