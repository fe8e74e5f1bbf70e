#pragma once
// Sentence splitting of one paragraph of the masked text.
#include <cstddef>
#include <string_view>
#include <vector>

#include "quillmark/core/text/token.hpp"

namespace quillmark::core::text {

// The sentences of masked[start, end), in text order, each with its tokens;
// sentences without any word are dropped. `start` and `end` lie on character
// boundaries with start <= end <= masked.size().
std::vector<Sentence> paragraph_sentences(std::string_view masked, std::size_t start, std::size_t end);

// Whether `word`, the text before a full stop, is an abbreviation (so the full
// stop does not end the sentence).
bool is_abbreviation(std::string_view word);

}  // namespace quillmark::core::text
