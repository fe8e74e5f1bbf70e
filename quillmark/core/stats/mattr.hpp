#pragma once
// Word variety: the type-token ratio and its moving-average form.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace quillmark::core::stats {

struct LexicalDiversity {
  std::size_t words = 0;   // words given
  std::size_t unique = 0;  // distinct words
  double ttr = 0;
  double mattr = 0;
  std::size_t window = 0;  // as asked for
};

// Distinct words (byte-wise) over words; 0 for no words.
double type_token_ratio(std::span<const std::string_view> words);

// The mean over every window of `window` consecutive words of its distinct
// words / window, in linear time; the plain ratio when the window is 0 or not
// shorter than the list.
LexicalDiversity lexical_diversity(std::span<const std::string_view> words, std::size_t window);
// The same over the words given as numbers below `distinct_words`, each
// number standing for one distinct word (a word table's word_ids), every
// number used.
LexicalDiversity lexical_diversity(std::span<const std::uint32_t> word_ids, std::size_t distinct_words,
                                   std::size_t window);

}  // namespace quillmark::core::stats
