#pragma once
// Word tokens and the normal form shared by tokens and word lists.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "quillmark/core/text/token.hpp"

namespace quillmark::core::text {

// The word tokens of masked[start, end): word segments holding a letter, with
// segments joined across a single hyphen (well-known is one token).
std::vector<Token> word_tokens(std::string_view masked, std::size_t start, std::size_t end);

// Lower-cases character by character (no context rules, so "Σ" is always
// "σ") and folds hyphen and apostrophe variants; spacing is kept, so phrases
// normalise too.
std::string normalize_word(std::string_view word);

// The folding step of normalize_word for one lower-cased character.
char32_t fold_char(char32_t cp);

}  // namespace quillmark::core::text
