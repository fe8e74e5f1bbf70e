#pragma once
// Word use compared across many speakers: each distinct word interned once per
// analysis, each speaker's shares of its words by word number, and the cosine
// similarity of two speakers from those shares.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/substrate/similarity.hpp"

namespace plotglass::craft::word_shares {

// The distinct words seen so far, numbered from 0 in order of first sight. A
// lookup for every token of a text: an open-addressing table whose slots hold
// a word's key beside its number. A word of at most eight bytes is its key
// (with its length), so most lookups compare two integers and read no text.
class Vocabulary {
 public:
  // The word's number; a word not seen before is copied and numbered.
  std::uint32_t intern(std::string_view word);
  std::string_view word(std::uint32_t number) const { return views_[number]; }
  std::size_t size() const { return views_.size(); }

 private:
  struct Slot {
    std::uint64_t key = 0;    // the bytes of a short word, a hash of a longer one
    std::uint32_t length = 0;
    std::uint32_t entry = 0;  // number + 1, or 0 when empty
  };
  // The slot of the word, or the empty slot where it would go.
  std::size_t slot_of(std::string_view word, std::uint64_t key) const;
  void grow();

  std::deque<std::string> words_;  // a deque keeps the viewed words in place
  std::vector<std::string_view> views_;  // by number, as are the keys
  std::vector<std::uint64_t> keys_;
  std::vector<Slot> slots_;  // a power of two of them
};

// A word's number in the vocabulary and its share of a speaker's words.
struct WordShare {
  std::uint32_t word;
  double share;
};

// One speaker's word shares by word number, in the iteration order that the
// speaker's word-weight map has when its words are entered in the order
// given: sums over them run in the order in which `map_cosine_similarity`
// sums, so that both give the same similarity to the last bit.
class SpeakerShares {
 public:
  // `in_entry_order` holds distinct words of the vocabulary.
  SpeakerShares(const Vocabulary& vocabulary, const std::vector<WordShare>& in_entry_order);
  std::size_t size() const { return in_map_order_.size(); }

 private:
  friend double cosine_similarity(const SpeakerShares& a, const SpeakerShares& b, std::vector<double>& scratch);
  std::vector<WordShare> in_map_order_;
  std::uint32_t words_end_ = 0;  // above every word number held
  double norm_ = 0.0;
};

// `map_cosine_similarity` of the two speakers' word-weight maps. `scratch` is
// working space, indexed by word number, that the caller keeps across calls;
// it is left all zeros.
double cosine_similarity(const SpeakerShares& a, const SpeakerShares& b, std::vector<double>& scratch);

}  // namespace plotglass::craft::word_shares
