'use strict';
// The examples of the reference pages in docs/: extraction, running, and
// refreshing the outputs they show.
//
// A page's first ```js block is its setup; every later ```js block is an
// example, followed by a ```text block holding what it prints. Each example
// runs in a scope of its own after the setup, from the repository root, with
// the add-ons taken from the build the tests use.
//
//   node tests/js/docs-examples.js           lists every example whose output differs
//   node tests/js/docs-examples.js --write   writes the outputs of a run into the pages
const fs = require('node:fs');
const path = require('node:path');
const util = require('node:util');
const { createRequire } = require('node:module');
const { addonPath } = require('./addons');

const root = path.join(__dirname, '..', '..');

// Each page with the add-on it documents.
const pages = [
  { file: path.join(root, 'docs', 'plotglass.md'), addon: 'plotglass' },
  { file: path.join(root, 'docs', 'quillmark.md'), addon: 'quillmark_node' },
];

const fence = /^```(\w*)\n([\s\S]*?)^```[ \t]*$/gm;

// The setup, the examples with where their outputs stand, and the function
// sections (### headings that are a lowercase-first identifier) of a page.
function readPage(file) {
  const text = fs.readFileSync(file, 'utf8');
  const blocks = [...text.matchAll(fence)].map((match) => ({
    language: match[1],
    body: match[2],
    start: match.index,
    end: match.index + match[0].length,
  }));
  const code = blocks.filter((block) => block.language === 'js');
  if (code.length === 0) throw new Error(`${file}: no setup block`);
  const examples = code.slice(1).map((block) => {
    const next = blocks[blocks.indexOf(block) + 1];
    const line = text.slice(0, block.start).split('\n').length;
    if (!next || next.language !== 'text' || text.slice(block.end, next.start).trim() !== '')
      throw new Error(`${file}:${line}: example without a text block right after it`);
    return { line, code: block.body, shown: next.body, outputStart: next.start, outputEnd: next.end };
  });
  const sections = [...text.matchAll(/^### ([a-z]\w*)[ \t]*$/gm)].map((match) => match[1]);
  return { text, setup: code[0].body, examples, sections };
}

// Requests for the add-ons go to the build the tests use; the rest resolve
// from the repository root.
const rootRequire = createRequire(path.join(root, 'index.js'));
function exampleRequire(request) {
  const addon = /^\.\/build\/lib(\w+)\.node$/.exec(request);
  return addon ? require(addonPath(addon[1])) : rootRequire(request);
}

// What an example prints after the setup, one console.log a line.
function runExample(setup, code) {
  const printed = [];
  const console = { log: (...values) => printed.push(util.format(...values)) };
  const previous = process.cwd();
  process.chdir(root);
  try {
    const body = `'use strict';\n${setup}\n{\n${code}\n}`;
    new Function('require', 'console', body)(exampleRequire, console);
  } finally {
    process.chdir(previous);
  }
  return printed.length ? `${printed.join('\n')}\n` : '';
}

// The page with each example's output block replaced by `outputs[i]`.
function withOutputs(page, outputs) {
  let text = '';
  let at = 0;
  page.examples.forEach((example, index) => {
    text += page.text.slice(at, example.outputStart) + '```text\n' + outputs[index] + '```';
    at = example.outputEnd;
  });
  return text + page.text.slice(at);
}

function main(argv) {
  const write = argv.includes('--write');
  let differing = 0;
  for (const { file } of pages) {
    const page = readPage(file);
    const outputs = page.examples.map(({ code }) => runExample(page.setup, code));
    page.examples.forEach((example, index) => {
      if (outputs[index] === example.shown) return;
      differing += 1;
      console.log(`${path.relative(root, file)}:${example.line}: ${write ? 'refreshed' : 'differs'}`);
    });
    if (write) fs.writeFileSync(file, withOutputs(page, outputs));
  }
  if (!write && differing > 0) process.exitCode = 1;
}

if (require.main === module) main(process.argv.slice(2));

module.exports = { pages, readPage, runExample };
