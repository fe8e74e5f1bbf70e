#pragma once
// Syllable estimate of an English word.
#include <cstddef>
#include <string_view>

namespace quillmark::core::text {

// The syllables of a word as written; at least 1.
std::size_t syllable_count(std::string_view word);

}  // namespace quillmark::core::text
