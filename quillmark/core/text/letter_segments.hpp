#pragma once
// The word segments of a range that hold a letter: what word_tokens keeps of
// the word boundaries before it joins hyphenated words.
#include <cstddef>
#include <string_view>
#include <vector>

#include "quillmark/core/text/white_space.hpp"

namespace quillmark::core::text {

// Appends to `out`, in text order, every segment of text[start, end) between
// two word boundaries that holds an alphabetic character. ASCII stretches take
// a one-pass route that cuts exactly where WordBoundaries does.
void letter_segments(std::string_view text, std::size_t start, std::size_t end, std::vector<Range>& out);

}  // namespace quillmark::core::text
