'use strict';
// The grammar check keeps the spelling suggestions of unknown words for the
// whole process: texts full of distinct unknown words, or of very long ones,
// must keep its memory bounded.

// `count` distinct invented words of `length` letters, each beginning with
// "s" (the letter with the most table words to compare against).
function inventedWords(count, length, seed) {
  const words = [];
  for (let i = 0; i < count; ++i) {
    let n = i * 7919 + seed;
    let word = 's';
    while (word.length < length) {
      word += String.fromCharCode(97 + (n % 26));
      n = Math.floor(n / 26) + 31 * word.length;
    }
    words.push(word);
  }
  return words.join(' ');
}

const cases = {
  'checkGrammar suggestion cache': () => [
    ['40,000 distinct unknown words, 3 calls', (plotglass) => {
      const texts = [1, 2, 3].map((seed) => inventedWords(40000, 8, seed * 1000003));
      return () => texts.forEach((text) => plotglass.checkGrammar(text));
    }],
    ['2,000 unknown words of 5,000 letters', (plotglass) => {
      const text = inventedWords(2000, 5000, 17);
      return () => plotglass.checkGrammar(text);
    }],
  ],
};

module.exports = { cases };
