#include "plotglass/substrate/word_stats.hpp"

#include <algorithm>
#include <unordered_map>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"

namespace plotglass::substrate::word_stats {

namespace {

template <typename Words>
std::vector<WordCount> most_frequent(const Words& words, std::size_t top_n, const StopWordTest& is_stop_word) {
  std::unordered_map<std::string, std::uint64_t> counts;
  for (const auto& word : words) {
    std::string lowered = common::unicode::to_lower(word);
    if (common::utf8::char_count(lowered) < 2 || is_stop_word(lowered)) continue;
    ++counts[std::move(lowered)];
  }
  std::vector<WordCount> ranked;
  ranked.reserve(counts.size());
  for (auto& [word, count] : counts) ranked.push_back(WordCount{word, count});
  // The order is total (no two records share a word), so a partial sort gives
  // the same first records as a full one.
  const auto keep = ranked.begin() + static_cast<std::ptrdiff_t>(std::min(top_n, ranked.size()));
  std::partial_sort(ranked.begin(), keep, ranked.end(), [](const WordCount& a, const WordCount& b) {
    return a.count != b.count ? a.count > b.count : a.word < b.word;
  });
  ranked.erase(keep, ranked.end());
  return ranked;
}

}  // namespace

std::vector<WordCount> word_frequencies(std::string_view text, std::size_t top_n, const StopWordTest& is_stop_word) {
  // The pieces are lower-cased once, when counted: lower-casing a lower-case
  // text changes nothing, so a second pass would give the same words.
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (const auto item : common::utf8::chars(text)) {
    if (common::unicode::is_alphanumeric(item.code_point)) continue;
    if (item.offset > start) pieces.push_back(text.substr(start, item.offset - start));
    start = item.offset + item.length;
  }
  if (text.size() > start) pieces.push_back(text.substr(start));
  return most_frequent(pieces, top_n, is_stop_word);
}

std::vector<WordCount> word_frequencies_from_words(const std::vector<std::string>& words, std::size_t top_n,
                                                   const StopWordTest& is_stop_word) {
  return most_frequent(words, top_n, is_stop_word);
}

}  // namespace plotglass::substrate::word_stats
