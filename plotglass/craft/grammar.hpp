#pragma once
// A light proofreading pass: a word repeated right after itself, words the
// frequency table does not know (with spelling suggestions) and runs of
// spaces, each located in UTF-16 code units, the unit a JS editor indexes in.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::craft::grammar {

// Capitalization is a kind no check produces yet.
enum class GrammarKind { Spelling, Repetition, Whitespace, Capitalization };

std::string_view kind_name(GrammarKind kind);

struct GrammarFinding {
  GrammarKind kind;
  std::uint32_t start;  // UTF-16 code units before the finding
  std::uint32_t end;    // exclusive
  std::string message;
  std::vector<std::string> replacements;  // best first; empty when there is none
};

// Findings ordered by (start, end); equal spans keep the order of the passes:
// repetition, then spelling, then whitespace.
std::vector<GrammarFinding> check(std::string_view text);

}  // namespace plotglass::craft::grammar
