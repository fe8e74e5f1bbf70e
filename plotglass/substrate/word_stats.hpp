#pragma once
// The most frequent words of a text, or of a list of words the host has
// already split, leaving out stop words and one-character words.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::substrate::word_stats {

struct WordCount {
  std::string word;  // lower-case
  std::uint64_t count;
};

// Whether a lower-cased word is a stop word.
using StopWordTest = std::function<bool(std::string_view)>;

// Splits at every character that is neither alphabetic nor numeric, so
// apostrophes, hyphens and underscores split words too.
std::vector<WordCount> word_frequencies(std::string_view text, std::size_t top_n, const StopWordTest& is_stop_word);

// Most frequent first, ties in byte order of the word; at most `top_n` long.
std::vector<WordCount> word_frequencies_from_words(const std::vector<std::string>& words, std::size_t top_n,
                                                   const StopWordTest& is_stop_word);

}  // namespace plotglass::substrate::word_stats
