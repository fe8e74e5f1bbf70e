#pragma once
// Words a text uses far more often than general English does, measured
// against the frequency baseline of the lexicon.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/stats/word_index.hpp"

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::analysis {

struct OverusedWord {
  std::string word;  // normalised
  std::size_t count = 0;
  double document_per_million = 0;  // count per million counted (non-stop-word) tokens
  double baseline_per_million = 0;
  double ratio = 0;  // document_per_million / baseline_per_million
};

// The words of the pooled documents that occur at least `min_count` times,
// are in the baseline and reach `min_ratio`; by ratio descending, then word
// ascending in byte order. Stop words are neither reported nor counted.
std::vector<OverusedWord> overused_words(std::span<const parse::Document> documents, const lexicon::Lexicon& lexicon,
                                         std::size_t min_count, double min_ratio);
// The same for one document from its word table.
std::vector<OverusedWord> overused_words(const stats::WordIndex& index, const lexicon::Lexicon& lexicon,
                                         std::size_t min_count, double min_ratio);

}  // namespace quillmark::core::analysis
