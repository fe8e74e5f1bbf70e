/*
 * Counts words by stepping in turn over runs of White_Space and runs of other characters, keeping
 * no state between slices.
 */
#include "plotglass/substrate/word_counts.hpp"

#include "common/unicode/white_space.hpp"

namespace plotglass::substrate::word_counts {

std::size_t whitespace_word_count(std::string_view slice) {
  std::size_t words = 0;
  std::size_t pos = common::unicode::skip_white_space(slice, 0, slice.size());
  // White_Space is skipped before each test, so " a b " gives 2 and an empty or blank slice 0.
  while (pos < slice.size()) {
    ++words;
    pos = common::unicode::find_white_space(slice, pos, slice.size());
    pos = common::unicode::skip_white_space(slice, pos, slice.size());
  }
  return words;
}

std::vector<std::size_t> whitespace_word_counts(const std::vector<std::string_view>& slices) {
  std::vector<std::size_t> counts;
  counts.reserve(slices.size());
  for (const std::string_view slice : slices) counts.push_back(whitespace_word_count(slice));
  return counts;
}

}  // namespace plotglass::substrate::word_counts
