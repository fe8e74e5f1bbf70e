#pragma once
// The section arc: figures for each run of paragraphs under one heading, so a
// writer sees length, dialogue, sentence length, adverbs and passives change
// through the book.
#include <cstddef>
#include <string>
#include <vector>

#include "quillmark/core/lexicon/lexicon.hpp"

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::analysis {

struct ArcRow {
  std::string section;  // the section's title, or "(untitled)" before the first heading
  std::size_t words = 0;
  double dialogue_ratio = 0;       // tokens inside dialogue / words
  double sentence_words_mean = 0;  // tokens per sentence
  std::size_t adverbs = 0;
  double adverbs_per_1k = 0;
  std::size_t passive = 0;
  double passive_per_1k = 0;
};

// One row per run of consecutive paragraphs with the same section, in text
// order; every ratio is 0 when its denominator is.
std::vector<ArcRow> section_arc_rows(const parse::Document& document, const lexicon::Lexicon& lexicon);

}  // namespace quillmark::core::analysis
