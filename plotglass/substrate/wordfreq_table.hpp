#pragma once
// The built-in English word-frequency table, compiled from
// data/english-word-frequencies.tsv at build time: words in ascending byte
// order, each with its Zipf value (log10 of occurrences per billion words).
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

}  // namespace plotglass::substrate::wordfreq::table
