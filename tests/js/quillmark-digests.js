'use strict';
// A digest of every function's result on each file, so that whole results
// can be compared across threads without sending them.
const crypto = require('node:crypto');
const fs = require('node:fs');

function resultDigests(quill, paths) {
  const digests = {};
  for (const file of paths) {
    const text = fs.readFileSync(file, 'utf8');
    for (const name of Object.keys(quill)) {
      const options = name === 'checkStyle' || name === 'report' ? { tics: ['said he'] } : undefined;
      const result = JSON.stringify(quill[name](text, options));
      digests[`${file} ${name}`] = crypto.createHash('sha256').update(result).digest('hex');
    }
  }
  return digests;
}

module.exports = { resultDigests };
