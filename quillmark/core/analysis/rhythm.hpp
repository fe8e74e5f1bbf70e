#pragma once
// Sentence rhythm: the lengths of a document's sentences, their spread, and
// findings for runs of sentences of nearly the same length and for overlong
// sentences.
#include <cstddef>
#include <vector>

#include "quillmark/core/analysis/style_issue.hpp"
#include "quillmark/core/stats/counts.hpp"

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::analysis {

struct RhythmAnalysis {
  std::vector<std::size_t> lengths;  // tokens per sentence, in text order
  stats::LengthStats summary;        // of `lengths`
  double variation = 0;              // stdev / mean; 0 when the mean is 0
  std::vector<StyleIssue> findings;  // "monotony" and "long-sentence", by start then end
};

// A monotony finding marks each longest stretch of at least `run` sentences
// whose lengths lie within `tolerance` of one another (stretches never
// overlap); a long-sentence finding marks each sentence of more than
// `long_limit` tokens.
RhythmAnalysis sentence_rhythm(const parse::Document& document, std::size_t run, std::size_t tolerance,
                               std::size_t long_limit);

}  // namespace quillmark::core::analysis
