#pragma once
// The all-pairs voice analyses answer with every pair of their characters, so
// their output grows with the square of the characters: a call whose pairs
// would pass a bound is refused before anything is built.
#include <cstddef>
#include <optional>

#include "plotglass/substrate/error.hpp"

namespace plotglass::craft {

inline constexpr std::size_t max_voice_pairs = 1'000'000;

// n (n - 1) / 2.
std::size_t voice_pair_count(std::size_t characters);

// The invalid-input error of a call whose characters give more than
// `max_voice_pairs` pairs; nothing up to the limit.
std::optional<substrate::error::Error> too_many_voice_pairs(std::size_t characters);

}  // namespace plotglass::craft
