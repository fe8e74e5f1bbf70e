#pragma once
// A quick first test for lookups in a small word table: which byte lengths
// (capped at 63) its words have, per first byte. Most words of a text share no
// first byte and length with any entry, and are turned away by this test
// before any hashing.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace quillmark::core::text {

class WordScreen {
 public:
  void add(std::string_view word) {
    if (!word.empty()) lengths_[first_byte(word)] |= length_bit(word);
  }

  // False only when no added word has the first byte and length of `word`.
  bool may_hold(std::string_view word) const {
    return !word.empty() && (lengths_[first_byte(word)] & length_bit(word)) != 0;
  }

 private:
  static unsigned char first_byte(std::string_view word) { return static_cast<unsigned char>(word.front()); }
  static std::uint64_t length_bit(std::string_view word) {
    return std::uint64_t{1} << std::min<std::size_t>(word.size(), 63);
  }

  std::array<std::uint64_t, 256> lengths_{};
};

}  // namespace quillmark::core::text
