#pragma once
// Words and syllables of English prose (sentences are in sentences.hpp): the
// toolkit every analysis of the add-on cuts its texts with. Texts are UTF-8;
// all tables and patterns are built once, on first use, and shared read-only
// by every thread.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "plotglass/substrate/regex.hpp"

namespace plotglass::substrate::text {

// Lowercase word tokens in text order: the pieces between runs of characters
// that are neither word characters nor the straight apostrophe, with straight
// apostrophes trimmed from both ends ("'Tis" gives "tis", "rock'n'roll" stays).
std::vector<std::string> tokenize_words(std::string_view text);

// The tokens of `tokenize_words` in text order, each handed to `visit` as a
// view that lives until `visit` returns: no string is made for a token that is
// already lowercase.
void for_each_word_token(std::string_view text, const std::function<void(std::string_view)>& visit);

// Syllables of one word by vowel groups and a table of common words. 0 when the
// word holds no ASCII letter, otherwise at least 1.
std::size_t count_syllables(std::string_view word);

// The words `content_tokens` drops, among others: 214 lowercase English words.
const std::unordered_set<std::string_view>& stopwords();

// The tokens of `tokenize_words` longer than two bytes that are no stop words.
std::vector<std::string> content_tokens(std::string_view text);

// A pattern that finds `word` as a whole word, ignoring case: with no word
// character (the `\w` of the regex layer) right before or right after it,
// whatever characters the word itself begins and ends with. Compiled on every call: callers keep what they reuse. A word
// too long for the engine throws regex::CompileError.
regex::Regex word_boundary_regex(std::string_view word);

// The shared patterns: "[^\w']+", "[a-z]+" and the sentence-end pattern of
// `sentences::count_terminator_runs`, whose group 1 is a run of terminators.
// `word_split_regex` and `sentence_regex` are public for the unit tests only,
// which check the direct scans of `tokenize_words` and
// `sentences::count_terminator_runs` against them.
const regex::Regex& word_split_regex();
const regex::Regex& word_tokenize_re();
const regex::Regex& sentence_regex();

// Syllable counts of 431 common words, consulted before any rule.
const std::unordered_map<std::string_view, std::uint32_t>& common_overrides();

}  // namespace plotglass::substrate::text
