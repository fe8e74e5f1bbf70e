#include "plotglass/substrate/white_space_words.hpp"

#include "common/unicode/ascii.hpp"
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
    // In ASCII text White_Space is the ASCII spaces, and a word starts at each
    // byte that is none, at the start or after one that is. Each byte is
    // tested with the one before it, so the loop carries nothing but the sum
    // and the compiler runs it on many bytes at once.
    const auto space = [](char c) {
      return static_cast<unsigned char>(common::ascii::is_white_space(static_cast<unsigned char>(c)));
    };
    if (text.empty()) return 0;
    words = space(text[0]) ^ 1u;
    for (std::size_t at = 1; at < text.size(); ++at) words += space(text[at - 1]) & (space(text[at]) ^ 1u);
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
