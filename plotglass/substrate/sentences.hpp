#pragma once
// Sentence boundaries as byte ranges.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::substrate::sentences {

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

}  // namespace plotglass::substrate::sentences
