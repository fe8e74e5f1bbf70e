#pragma once
// The built-in English word-frequency table, compiled from
// data/english-word-frequencies.tsv at build time: words in ascending byte
// order, each with its Zipf value (log10 of occurrences per billion words),
// and a hash index over them.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace plotglass::substrate::wordfreq::table {

extern const std::size_t size;
// All words back to back; word i is bytes word_offsets[i] .. word_offsets[i + 1].
extern const char word_bytes[];
extern const std::uint32_t word_offsets[];
extern const float zipf_values[];

inline std::string_view word(std::size_t index) {
  return {word_bytes + word_offsets[index], word_offsets[index + 1] - word_offsets[index]};
}

// The hash index: an open-addressing table of 2^slot_bits slots, each 0 when
// empty or 1 + the index of a word. A word sits in the first empty slot from
// the one its hash picks, going up and wrapping round; the table is kept at
// most half full, so a search meets an empty slot within a few steps.
constexpr std::size_t slot_bits = 17;
constexpr std::size_t slot_count = std::size_t{1} << slot_bits;
extern const std::uint16_t slots[];

// FNV-1a over the bytes: the build step that lays out the slots and the
// look-ups use this same function.
constexpr std::size_t first_slot(std::string_view word) {
  std::uint32_t hash = 2166136261u;
  for (const char c : word) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 16777619u;
  }
  return hash & (slot_count - 1);
}
constexpr std::size_t next_slot(std::size_t slot) { return (slot + 1) & (slot_count - 1); }

}  // namespace plotglass::substrate::wordfreq::table
