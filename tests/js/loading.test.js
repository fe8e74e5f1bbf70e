'use strict';
const test = require('node:test');
const assert = require('node:assert/strict');
const { loadPlotglass, loadQuillmark } = require('./addons');

test('both add-ons load with require()', () => {
  assert.equal(typeof loadPlotglass(), 'object');
  assert.equal(typeof loadQuillmark(), 'object');
});
