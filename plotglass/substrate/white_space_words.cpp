#include "plotglass/substrate/white_space_words.hpp"

namespace plotglass::substrate::white_space_words {

std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> words;
  for_each(text, [&](std::string_view word) { words.push_back(word); });
  return words;
}

std::size_t count(std::string_view text) {
  std::size_t words = 0;
  for_each(text, [&](std::string_view) { ++words; });
  return words;
}

std::vector<std::size_t> counts(const std::vector<std::string_view>& slices) {
  std::vector<std::size_t> result;
  result.reserve(slices.size());
  for (const std::string_view slice : slices) result.push_back(count(slice));
  return result;
}

}  // namespace plotglass::substrate::white_space_words
