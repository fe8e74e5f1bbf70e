#pragma once
// Two detectors of common prose weaknesses in one scene's text: a long word
// echoed within a short stretch, and telling the reader what to feel or think
// instead of showing it. Each finding carries the caller's index unchanged.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/substrate/regex.hpp"

namespace plotglass::substrate::prose_detectors {

struct ProseIssue {
  std::string kind;  // "word_echo", "show_dont_tell" or "show_dont_tell_<pattern name>"
  std::string excerpt;
  std::string message;
  std::size_t index;
  friend bool operator==(const ProseIssue&, const ProseIssue&) = default;
};

// Words of five letters or more (common ones aside) seen three times or more
// within a window of 100 words; windows start every 50 words. At most 10
// issues; within one window their order is unspecified.
std::vector<ProseIssue> detect_word_echoes(std::string_view text, std::size_t index);

// Per sentence of the first 200,000 bytes: first a telling word ("angry",
// "boring", ...) next to a telling verb ("was", "felt", ...), then four
// patterns of narrative distance. At most one issue per sentence and pass, 15
// in all, the first pass's issues first.
std::vector<ProseIssue> detect_show_dont_tell(std::string_view text, std::size_t index);

// A form of "be", whitespace, and a word ending in "ed" or "en".
const regex::Regex& passive_regex();

}  // namespace plotglass::substrate::prose_detectors
