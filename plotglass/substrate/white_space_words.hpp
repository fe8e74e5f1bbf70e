#pragma once
// Words as the pieces between runs of White_Space: the split the tension,
// opening, promise, pacing, dialogue and causal analyses share.
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/unicode/white_space.hpp"

namespace plotglass::substrate::white_space_words {

// Calls `visit(word)` for each maximal run of characters that are not
// White_Space, in text order; leading and trailing White_Space makes no empty
// word.
template <typename Visit>
void for_each(std::string_view text, Visit&& visit) {
  std::size_t pos = common::unicode::skip_white_space(text, 0, text.size());
  while (pos < text.size()) {
    const std::size_t end = common::unicode::find_white_space(text, pos, text.size());
    visit(text.substr(pos, end - pos));
    pos = common::unicode::skip_white_space(text, end, text.size());
  }
}

// The words of `for_each`, as views into the text.
std::vector<std::string_view> split(std::string_view text);

// The number of words of a text.
std::size_t count(std::string_view text);

// For each slice, in order, the number of its words.
std::vector<std::size_t> counts(const std::vector<std::string_view>& slices);

}  // namespace plotglass::substrate::white_space_words
