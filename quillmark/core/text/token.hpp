#pragma once
// The word and sentence records every analysis of the document reads.
#include <cstddef>
#include <string>
#include <vector>

namespace quillmark::core::text {

// One word of a sentence. Offsets are byte offsets into the document text
// (equally valid in its masked copy), half-open.
struct Token {
  std::string word;  // normalize_word of the token's bytes; holds a letter
  std::size_t start = 0;
  std::size_t end = 0;
};

// One sentence of a paragraph, trimmed of White_Space at both ends.
struct Sentence {
  std::size_t start = 0;
  std::size_t end = 0;
  std::vector<Token> tokens;  // in text order, never empty
};

}  // namespace quillmark::core::text
