#pragma once
// Eight bytes of a text tested at once, so that loops looking for a few
// bytes pass over plain ASCII prose quickly.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace common::byte_scan {

inline constexpr std::uint64_t ones = 0x0101010101010101u;
inline constexpr std::uint64_t highs = 0x8080808080808080u;

// The eight bytes at text[pos] (pos + 8 <= text.size()).
inline std::uint64_t load8(std::string_view text, std::size_t pos) {
  std::uint64_t word;
  std::memcpy(&word, text.data() + pos, sizeof word);
  return word;
}

// Whether one of the eight bytes is not ASCII.
inline bool holds_non_ascii(std::uint64_t word) { return (word & highs) != 0; }

// Whether one of the eight bytes equals `byte`. The bytes of word ^ byte are
// zero exactly there; subtracting one from every byte turns the lowest zero
// byte into 0xFF, whose high bit was clear before, and no byte gains a high
// bit that way while no byte is zero.
inline bool holds(std::uint64_t word, unsigned char byte) {
  const std::uint64_t differences = word ^ (ones * byte);
  return ((differences - ones) & ~differences & highs) != 0;
}

}  // namespace common::byte_scan
