#pragma once
// Repetition in a manuscript: the proper names a text uses, word echoes (one
// lemma twice in a short stretch) and repeated phrases.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/span.hpp"
#include "quillmark/core/stats/top_words.hpp"
#include "quillmark/core/stats/word_index.hpp"

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::analysis {

// Normalised words, as views of the document's token words.
using NameSet = std::unordered_set<std::string_view>;

struct Echo {
  std::string word;  // the lemma both occurrences share
  span::Span first;
  span::Span second;
  std::size_t distance = 0;  // token positions from the first to the second, at least 1
};

struct RepeatedPhrase {
  std::string phrase;                // the normalised words joined by single spaces
  std::vector<span::Span> locations;  // every occurrence, in text order
  std::size_t words = 0;
  std::size_t count = 0;  // all occurrences, those inside longer phrases included
};

// The words that, inside sentences (never counting a sentence's first word),
// are always written with an upper-case first letter.
// The names are views into the document's text, so they cannot be taken from
// a temporary document that would be gone before they are read.
NameSet detect_names(const parse::Document& document);
NameSet detect_names(const parse::Document&& document) = delete;

// Pairs of neighbouring occurrences of one lemma at most `window` token
// positions apart, in the text order of the later one. Words shorter than
// `min_length` characters, stop words, words in `ignore` (normalised by the
// caller) and, unless `include_names`, proper names are left out but still
// count as positions.
std::vector<Echo> echo_pairs(const parse::Document& document, const lexicon::Lexicon& lexicon, std::size_t window,
                             std::size_t min_length, const lexicon::WordSet& ignore, bool include_names);
// The same over `index`, the index_words of `document`, for a caller that
// runs several analyses over one index.
std::vector<Echo> echo_pairs(const parse::Document& document, const stats::WordIndex& index,
                             const lexicon::Lexicon& lexicon, std::size_t window, std::size_t min_length,
                             const lexicon::WordSet& ignore, bool include_names);

// Phrases of `min_words` to `max_words` words that occur at least `min_count`
// times inside sentences and hold a word that is not a stop word, longest
// first: a phrase needs `min_count` occurrences outside the longer phrases
// already reported. Sorted by count and words descending, then phrase
// ascending in byte order. A `min_words` of 0 counts as 1.
std::vector<RepeatedPhrase> repeated_phrases(const parse::Document& document, const lexicon::Lexicon& lexicon,
                                             std::size_t min_words, std::size_t max_words, std::size_t min_count);
// The same over `index`, the index_words of `document`.
std::vector<RepeatedPhrase> repeated_phrases(const parse::Document& document, const stats::WordIndex& index,
                                             const lexicon::Lexicon& lexicon, std::size_t min_words,
                                             std::size_t max_words, std::size_t min_count);

// The first `top` phrases of repeated_phrases over `index`, in its order, as
// text and count: the rest of the phrases and every location are never built.
std::vector<stats::CountedWord> top_repeated_phrases(const parse::Document& document, const stats::WordIndex& index,
                                                     const lexicon::Lexicon& lexicon, std::size_t min_words,
                                                     std::size_t max_words, std::size_t min_count, std::size_t top);

}  // namespace quillmark::core::analysis
