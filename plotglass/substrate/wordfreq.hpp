#pragma once
// How common an English word is, and the common words a misspelling may stand
// for, from the built-in table of the 50,000 most frequent English words.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::substrate::wordfreq {

// The word's Zipf frequency (log10 of occurrences per billion words) after
// full lower-casing; 0 for a word the table lacks.
float zipf_frequency(std::string_view word);

// At most `max` table words, best first, that could be meant by `word` (taken
// as given, not lower-cased): same first character, Zipf frequency of at least
// 3.0, at most two characters longer or shorter and at most two edits away.
// Sorted by edit distance, then by frequency (highest first), then by bytes.
std::vector<std::string> spelling_suggestions(std::string_view word, std::size_t max);

}  // namespace plotglass::substrate::wordfreq
