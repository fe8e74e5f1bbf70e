#include "plotglass/substrate/white_space_words.hpp"

#include "common/unicode/utf8.hpp"

namespace plotglass::substrate::white_space_words {

std::vector<std::string_view> split(std::string_view text) {
  std::vector<std::string_view> words;
  for_each(text, [&](std::string_view word) { words.push_back(word); });
  return words;
}

std::size_t count(std::string_view text) {
  std::size_t words = 0;
  if (common::utf8::ascii_run_end(text, 0, text.size()) == text.size()) {
    // In ASCII text White_Space is the ASCII spaces, and a word starts at the
    // start or after one of them at each byte that is none: each byte is
    // tested with the one before it, without a branch.
    std::size_t after_space = 1;
    for (const char c : text) {
      const auto byte = static_cast<unsigned char>(c);
      const std::size_t space = static_cast<std::size_t>(byte == ' ') | static_cast<std::size_t>(byte - 0x09u <= 0x0Du - 0x09u);
      words += after_space & (space ^ 1);
      after_space = space;
    }
    return words;
  }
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
