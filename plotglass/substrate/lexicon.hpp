#pragma once
// Whether a text holds any word or phrase of a fixed list, as a whole word or
// at the start of a word: one automaton pass over the text, whatever the
// list's length.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/substrate/aho_corasick.hpp"

namespace plotglass::substrate::lexicon {

// A matched occurrence: its text (a view into the searched text, in the
// text's own case) and its byte range.
struct WordMatch {
  std::string_view text;
  std::size_t start;
  std::size_t end;
  friend bool operator==(const WordMatch&, const WordMatch&) = default;
};

// Matches the patterns ignoring ASCII case (other bytes exactly), reporting
// every occurrence, overlapping ones included. Immutable once built.
class WordMatcher {
 public:
  // A list the automaton cannot hold stops the process.
  explicit WordMatcher(std::span<const std::string_view> patterns);
  explicit WordMatcher(std::span<const std::string> patterns);
  WordMatcher(std::initializer_list<std::string_view> patterns)
      : WordMatcher(std::span<const std::string_view>(patterns.begin(), patterns.size())) {}

  // Some occurrence stands as a whole word.
  bool is_match(std::string_view text) const;
  // Some occurrence begins at a word start (it may end inside a word).
  bool is_prefix_match(std::string_view text) const;
  // The first whole-word occurrence in overlapping order (by end offset, then
  // longest first).
  std::optional<WordMatch> find_first(std::string_view text) const;

  // Some occurrence anywhere, inside a word or not.
  bool contains_any(std::string_view text) const { return automaton_.contains_any(text); }
  // For each pattern, by list index, whether it occurs anywhere.
  std::vector<bool> found_in(std::string_view text) const { return automaton_.found_in(text); }

  // Every occurrence with its pattern index, whole word or not, in overlapping
  // order, for callers with their own tests: `visit(match)` for each.
  template <typename Visit>
  void for_each_occurrence(std::string_view text, Visit&& visit) const {
    automaton_.for_each_overlapping(text, visit);
  }
  // The first occurrence in overlapping order for which `accept(match)` holds.
  template <typename Accept>
  std::optional<aho_corasick::Match> find_occurrence(std::string_view text, Accept&& accept) const {
    return automaton_.find_overlapping(text, accept);
  }

 private:
  aho_corasick::AhoCorasick automaton_;
};

// Several lists of words and phrases in one automaton, so that one pass over
// a text tells which lists it holds: bit i of the answer is set when an entry
// of list i stands in the text as a whole word, as `WordMatcher::is_match`
// says of that list alone. At most 32 lists. Immutable once built.
class WordListsMatcher {
 public:
  // A list the automaton cannot hold stops the process, as for WordMatcher.
  explicit WordListsMatcher(std::span<const std::vector<std::string_view>> lists);

  std::uint32_t lists_matched(std::string_view text) const;

 private:
  std::vector<std::uint32_t> list_bit_;  // by pattern index
  std::uint32_t all_lists_;
  WordMatcher words_;
};

// Word characters here: Alphabetic, a number (Nd, Nl, No) or '_'.
// True at position 0 or after a character that is no word character.
bool is_word_start(std::string_view text, std::size_t position);
// True when `start` is a word start and no word character begins at `end`.
bool is_whole_word(std::string_view text, std::size_t start, std::size_t end);

}  // namespace plotglass::substrate::lexicon
