'use strict';
// Shared pieces of the libquillmark_node boundary tests.
const assert = require('node:assert/strict');

// Asserts that fn throws a JS Error with `code` and a message that equals
// `message` (a string) or matches it (a RegExp).
function throwsWith(fn, code, message) {
  assert.throws(fn, (error) => {
    assert.ok(error instanceof Error, 'an Error is thrown');
    assert.equal(error.code, code);
    if (message instanceof RegExp) assert.match(error.message, message);
    else if (message !== undefined) assert.equal(error.message, message);
    return true;
  });
}

// Asserts that every own property of `object` is a plain writable,
// enumerable, configurable data property, recursively through objects and
// arrays.
function assertPlainData(value, where = 'result') {
  if (value === null || typeof value !== 'object') return;
  for (const key of Object.keys(value)) {
    const descriptor = Object.getOwnPropertyDescriptor(value, key);
    assert.ok(descriptor.writable && descriptor.enumerable && descriptor.configurable, `${where}.${key}`);
    assert.ok(!('get' in descriptor && descriptor.get), `${where}.${key} has no getter`);
    assertPlainData(value[key], `${where}.${key}`);
  }
}

module.exports = { throwsWith, assertPlainData };
