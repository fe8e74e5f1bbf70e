#pragma once
// The whitespace word count the tension, opening and promise analyses share.
#include <cstddef>
#include <string_view>
#include <vector>

namespace plotglass::substrate::word_counts {

// The number of words of a text separated by runs of White_Space.
std::size_t whitespace_word_count(std::string_view text);

// For each slice, in order, the number of its words separated by runs of
// White_Space (leading and trailing White_Space makes no empty word).
std::vector<std::size_t> whitespace_word_counts(const std::vector<std::string_view>& slices);

}  // namespace plotglass::substrate::word_counts
