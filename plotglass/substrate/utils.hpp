#pragma once
// Sentence boundaries as byte ranges, byte-limited prefixes, slugs and the
// cosine similarity of word-weight maps.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plotglass::substrate::utils {

// One sentence as byte offsets into its text; start < end, and the text
// between them has no leading or trailing White_Space.
struct SentenceSpan {
  std::size_t start;
  std::size_t end;
  friend bool operator==(const SentenceSpan&, const SentenceSpan&) = default;
};

// The sentences of a text in order. A run of ".", "!" or "?" ends a sentence
// when the text ends after it or a space, tab, line feed or carriage return
// follows; a lone period after one of 27 abbreviations ("Mr", "etc", ...)
// ends none. The text after the last end is the last sentence.
std::vector<SentenceSpan> sentence_spans(std::string_view text);

// The sentences of `sentence_spans` as owned texts.
std::vector<std::string> split_sentences(std::string_view text);

// The longest prefix of at most `max` bytes that ends at a character boundary.
std::string_view truncate_str(std::string_view text, std::size_t max);

// Lowercase ASCII letters and digits, every run of other characters one '-',
// no '-' at either end; "untitled" when nothing is left.
std::string slug(std::string_view text);

using WordWeights = std::unordered_map<std::string, double>;

// Cosine similarity of two word-weight maps; 0 when either has no length.
double map_cosine_similarity(const WordWeights& a, const WordWeights& b);

// Cosine similarity of two vectors; 0 when they differ in length or a norm is 0.
double cosine_similarity(std::span<const double> a, std::span<const double> b);

}  // namespace plotglass::substrate::utils
