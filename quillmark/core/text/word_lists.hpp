#pragma once
// The two embedded lists of this module: how a list text reads, and the
// process-wide tables built from the embedded copies on first use.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace quillmark::core::text {

// Hashes std::string and std::string_view alike, so lookups need no copy.
struct StringHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

using AbbreviationSet = std::unordered_set<std::string, StringHash, std::equal_to<>>;
using SyllableOverrides = std::unordered_map<std::string, std::size_t, StringHash, std::equal_to<>>;

// One entry per line; lines are trimmed, blank lines and "#" comments skipped,
// entries kept as written.
AbbreviationSet load_abbreviations(std::string_view list);

// Lines "word<TAB>count"; a line without a tab or with an unreadable count is
// skipped, and a later line for the same word wins.
SyllableOverrides load_syllable_overrides(std::string_view list);

// The tables of the embedded lists, built once and shared read-only.
const AbbreviationSet& abbreviation_set();
const SyllableOverrides& syllable_overrides();

}  // namespace quillmark::core::text
