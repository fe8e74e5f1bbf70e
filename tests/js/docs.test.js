'use strict';
// The reference pages in docs/ stay true: one section per exported function,
// in registration order, and every example prints what its page shows
// (refresh the shown outputs with `node tests/js/docs-examples.js --write`).
const test = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { addonPath } = require('./addons');
const { pages, readPage, runExample } = require('./docs-examples');

for (const { file, addon } of pages) {
  const name = path.basename(file);
  const page = readPage(file);

  test(`${name} has one section per exported function, in registration order`, () => {
    assert.deepEqual(page.sections, Object.keys(require(addonPath(addon))));
  });

  test(`every example of ${name} prints what the page shows`, async (t) => {
    assert.ok(page.examples.length > 0);
    for (const example of page.examples) {
      await t.test(`the example at line ${example.line}`, () => {
        assert.equal(runExample(page.setup, example.code), example.shown);
      });
    }
  });
}
