#pragma once
// A quick first test for lookups in a small word table: which byte lengths
// (capped at 63) its words have, per first byte and per last byte. Most words
// of a text share no length and first and last byte with any entry, and are
// turned away by this test before any hashing.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace quillmark::core::text {

class WordScreen {
 public:
  void add(std::string_view word) {
    if (word.empty()) return;
    by_first_byte_[first_byte(word)] |= length_bit(word);
    by_last_byte_[last_byte(word)] |= length_bit(word);
  }

  // False only when no added word has the length of `word` together with
  // its first byte, or none has that length together with its last byte.
  bool may_hold(std::string_view word) const {
    return !word.empty() && (by_first_byte_[first_byte(word)] & by_last_byte_[last_byte(word)] & length_bit(word)) != 0;
  }

 private:
  static unsigned char first_byte(std::string_view word) { return static_cast<unsigned char>(word.front()); }
  static unsigned char last_byte(std::string_view word) { return static_cast<unsigned char>(word.back()); }
  static std::uint64_t length_bit(std::string_view word) {
    return std::uint64_t{1} << std::min<std::size_t>(word.size(), 63);
  }

  std::array<std::uint64_t, 256> by_first_byte_{};
  std::array<std::uint64_t, 256> by_last_byte_{};
};

}  // namespace quillmark::core::text
