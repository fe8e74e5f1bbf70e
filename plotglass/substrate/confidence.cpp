/*
 * Computes confidence values from counts with plain arithmetic and no shared state; the scene
 * score scans its text once, while the other two work on counts the caller supplies.
 */
#include "plotglass/substrate/confidence.hpp"

#include <algorithm>
#include <cmath>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"

namespace plotglass::substrate::confidence {

namespace {

double word_count_factor(std::uint64_t words) {
  if (words >= 500) return 1.0;
  if (words >= 200) return 0.8;
  if (words >= 50) return 0.6;
  return 0.3;
}

}  // namespace

SceneConfidence compute_scene_confidence(std::string_view text, std::uint64_t scene_id) {
  std::uint64_t words = 0;
  std::uint64_t word_characters = 0;
  bool in_word = false;
  for (const auto item : common::utf8::chars(text)) {
    const bool space = common::unicode::is_white_space(item.code_point);
    // A word is counted at its first character, after white space or the start of the text, so a
    // lone dash counts as a word too.
    if (!space && !in_word) ++words;
    in_word = !space;
    if (!space && !common::ascii::is_punctuation(item.code_point)) ++word_characters;
  }
  // Characters count once but weigh their whole byte length in the divisor.
  const double data_quality =
      text.empty() ? 0.0 : static_cast<double>(word_characters) / static_cast<double>(text.size());
  const double factor = word_count_factor(words);
  // "Hi, you" has 2 words and 5 word characters in 7 bytes: quality is about 0.71, the factor 0.3
  // and the result about 0.46.
  return SceneConfidence{scene_id, data_quality, factor, std::sqrt(factor * data_quality)};
}

double compute_finding_confidence(std::uint32_t hits, std::uint32_t total, double prior) {
  if (total == 0) return 0.0;
  return static_cast<double>(hits) / static_cast<double>(total) * 0.7 + prior * 0.3;
}

ReadabilityConfidence compute_readability_confidence(std::uint32_t words, std::uint32_t sentences) {
  // Both samples must suffice: 50 words in 3 sentences give 0.5 * 1 = 0.5, and zero of either
  // gives 0.
  const double value =
      std::min(static_cast<double>(words) / 100, 1.0) * std::min(static_cast<double>(sentences) / 3, 1.0);
  return ReadabilityConfidence{value, value, value};
}

}  // namespace plotglass::substrate::confidence
