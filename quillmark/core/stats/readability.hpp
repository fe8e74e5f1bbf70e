#pragma once
// Five readability formulas over a document's tokens, for the whole document
// and per section.
#include <cstddef>
#include <string>
#include <vector>

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::stats {

struct WordIndex;

struct Readability {
  double flesch_reading_ease = 0;
  double flesch_kincaid_grade = 0;
  double gunning_fog = 0;
  double coleman_liau = 0;
  double automated_readability = 0;
  // The counts the scores come from; both 0 when the scores are 0 for lack of
  // words or sentences.
  std::size_t words = 0;
  std::size_t sentences = 0;

  bool operator==(const Readability&) const = default;
};

struct SectionReadability {
  std::string title;  // the section's title, or "(untitled)"
  Readability scores;

  bool operator==(const SectionReadability&) const = default;
};

// What the formulas read, counted over the tokens' own text.
struct ReadabilityCounts {
  std::size_t words = 0;
  std::size_t sentences = 0;
  std::size_t syllables = 0;
  std::size_t letters = 0;        // alphanumeric characters
  std::size_t complex_words = 0;  // 3+ syllables, no hyphen, not capitalised
};

// The five scores of the counts; all 0 without words or sentences.
Readability readability_from_counts(const ReadabilityCounts& counts);

Readability readability_scores(const parse::Document& document);

// One row per run of consecutive paragraphs with the same section.
std::vector<SectionReadability> section_readability(const parse::Document& document);

// readability_scores and section_readability of one document, from a single
// pass over its tokens.
struct ReadabilityOverview {
  Readability document;
  std::vector<SectionReadability> sections;
};
ReadabilityOverview readability_overview(const parse::Document& document);
// The same from the word table of the document (index_words), which spares
// counting the syllables of a word at each of its tokens.
ReadabilityOverview readability_overview(const parse::Document& document, const WordIndex& index);

}  // namespace quillmark::core::stats
