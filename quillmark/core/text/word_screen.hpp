#pragma once
// A quick first test for lookups in a small word table: which byte lengths
// (capped at 63) its words have, per pair of first and last byte. Most words
// of a text share no length, first and last byte with any entry, and are
// turned away by this test before any hashing.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace quillmark::core::text {

class WordScreen {
 public:
  void add(std::string_view word) {
    if (!word.empty()) lengths_[slot(word)] |= length_bit(word);
  }

  // False only when no added word has the length and the first and last
  // byte of `word` (or, rarely, those of a word that shares its slot).
  bool may_hold(std::string_view word) const {
    return !word.empty() && (lengths_[slot(word)] & length_bit(word)) != 0;
  }

 private:
  // The low five bits of the first and of the last byte: every letter a-z
  // keeps its own value, and other bytes share them, which only lets more
  // words through. The table stays small enough to sit in the nearest cache.
  static std::size_t slot(std::string_view word) {
    constexpr unsigned low_bits = 0x1F;
    const auto first = static_cast<unsigned char>(word.front()) & low_bits;
    const auto last = static_cast<unsigned char>(word.back()) & low_bits;
    return (std::size_t{first} << 5) | last;
  }
  static std::uint64_t length_bit(std::string_view word) {
    return std::uint64_t{1} << std::min<std::size_t>(word.size(), 63);
  }

  std::array<std::uint64_t, 1024> lengths_{};
};

}  // namespace quillmark::core::text
