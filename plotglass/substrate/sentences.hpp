#pragma once
// Where sentences end, by the four rules the analyses cut text with. They are
// kept apart on purpose: each analysis's measures were set with its own rule
// (readability and tension count terminator runs with the ellipsis and know
// decimals and dotted forms; the extractions need whole spans that end only
// before a break; the opening splits at every terminator; pacing asks of one
// word at a time), and folding them into one would move every figure built on
// them.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::substrate::sentences {

// Terminator runs: runs of ".", "!", "?" and "…", not counting the periods of
// 22 abbreviations ("Mr.", "etc."), dotted forms ("e.g.") and decimal numbers
// ("3.5"). Nothing has to follow a run. 0 for blank text, otherwise at least 1.
std::size_t count_terminator_runs(std::string_view text);

// One sentence as byte offsets into its text; start < end, and the text
// between them has no leading or trailing White_Space.
struct SentenceSpan {
  std::size_t start;
  std::size_t end;
  friend bool operator==(const SentenceSpan&, const SentenceSpan&) = default;
};

// Spans: a run of ".", "!" or "?" (no ellipsis) ends a sentence when the text
// ends after it or a space, tab, line feed, form feed or carriage return
// follows (and those are skipped before the next sentence); a lone
// period after one of 27 abbreviations ("Mr", "etc", ...) ends none. The text
// after the last end is the last sentence.
std::vector<SentenceSpan> sentence_spans(std::string_view text);

// The sentences of `sentence_spans` as views into `text`, and as owned texts.
std::vector<std::string_view> sentence_views(std::string_view text);
std::vector<std::string> sentence_strings(std::string_view text);

// Pieces: the text cut at every ".", "!" and "?" whatever follows, the
// terminators dropped; blank and empty pieces are kept (a text ending in a
// terminator ends with an empty piece).
std::vector<std::string_view> pieces_between_terminators(std::string_view text);

// One word at a time: the word's last byte is ".", "!" or "?".
bool ends_with_terminator(std::string_view word);

}  // namespace plotglass::substrate::sentences
