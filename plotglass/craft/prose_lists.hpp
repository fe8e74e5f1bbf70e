#pragma once
// The fixed word lists and matchers of the prose examples, built once on
// first use and shared read-only.
#include <string_view>
#include <unordered_set>
#include <vector>

#include "plotglass/substrate/aho_corasick.hpp"
#include "plotglass/substrate/lexicon.hpp"
#include "plotglass/substrate/regex.hpp"

namespace plotglass::craft::prose_quality {

// Ten verbs of perception and thought that put the narrator between reader
// and scene ("felt", "noticed", ...).
const substrate::lexicon::WordMatcher& filter_word_matcher();

// A word ending in "ly", case-sensitive.
const substrate::regex::Regex& adverb_re();
// Lower-case words the adverb pattern takes that are no adverbs ("early").
const std::unordered_set<std::string_view>& adverb_exclusions();

// Eighty lower-case adjectives that pile up in purple prose.
const std::unordered_set<std::string_view>& purple_adjectives();

// The lower-case cliche phrases, in list order, and their case-sensitive,
// non-overlapping matcher (pattern i is phrase i).
const std::vector<std::string_view>& cliche_phrases();
const substrate::aho_corasick::AhoCorasick& cliche_matcher();

}  // namespace plotglass::craft::prose_quality
