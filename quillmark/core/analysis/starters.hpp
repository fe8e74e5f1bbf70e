#pragma once
// Sentence and paragraph starters: how often each word opens a sentence or a
// paragraph, and findings for runs of sentences that open with one word.
#include <cstddef>
#include <vector>

#include "quillmark/core/analysis/style_issue.hpp"
#include "quillmark/core/lexicon/flat_string_map.hpp"
#include "quillmark/core/stats/top_words.hpp"

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::analysis {

struct StarterAnalysis {
  std::vector<stats::CountedWord> sentence;   // words opening sentences
  std::vector<stats::CountedWord> paragraph;  // words opening paragraphs
  std::vector<StyleIssue> findings;           // "repeated-starter", in text order
};

// A finding marks each longest run of at least `run` consecutive sentences
// (across paragraph ends) whose first normalised words are equal.
StarterAnalysis starter_analysis(const parse::Document& document, std::size_t run);

// The counts as a list, by count descending and then word ascending in byte
// order; the map is used up.
std::vector<stats::CountedWord> starter_counts(lexicon::FlatStringMap<std::size_t> counts);

}  // namespace quillmark::core::analysis
