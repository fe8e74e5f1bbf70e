#pragma once
// The most frequent words of one or more documents.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/word_index.hpp"

namespace quillmark::core::stats {

struct CountedWord {
  std::string word;
  std::size_t count = 0;
};

// Every token word of at least `min_chars` characters (and not a stop word
// unless `include_stop_words`), tallied over all documents, by count
// descending and then word ascending in byte order; not truncated.
std::vector<CountedWord> top_words(std::span<const parse::Document> documents, const lexicon::Lexicon& lexicon,
                                   bool include_stop_words, std::size_t min_chars);
// The first `limit` entries of the same list for one document, from its word
// table, whose counts are its tally.
std::vector<CountedWord> top_words(const WordIndex& index, const lexicon::Lexicon& lexicon,
                                   bool include_stop_words, std::size_t min_chars, std::size_t limit);

}  // namespace quillmark::core::stats
