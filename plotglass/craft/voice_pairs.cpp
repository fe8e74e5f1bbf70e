#include "plotglass/craft/voice_pairs.hpp"

#include <string>

namespace plotglass::craft {

std::size_t voice_pair_count(std::size_t characters) {
  if (characters < 2) return 0;
  // Halve the even factor first, so that no product overflows before the halving.
  return characters % 2 == 0 ? characters / 2 * (characters - 1) : (characters - 1) / 2 * characters;
}

std::optional<substrate::error::Error> too_many_voice_pairs(std::size_t characters) {
  const std::size_t pairs = voice_pair_count(characters);
  if (pairs <= max_voice_pairs) return std::nullopt;
  return substrate::error::Error::invalid_input(std::to_string(characters) + " characters give " + std::to_string(pairs) +
                                     " voice pairs, above the limit of " + std::to_string(max_voice_pairs));
}

}  // namespace plotglass::craft
