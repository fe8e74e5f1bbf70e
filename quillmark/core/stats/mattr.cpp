#include "quillmark/core/stats/mattr.hpp"

#include <vector>

#include "quillmark/core/lexicon/flat_string_map.hpp"

namespace quillmark::core::stats {
namespace {

// Each word as the index of its first distinct occurrence, so the moving
// window counts integers instead of hashing every word twice more.
struct WordIds {
  std::vector<std::uint32_t> ids;
  std::size_t distinct = 0;
};

WordIds word_ids(std::span<const std::string_view> words) {
  WordIds result;
  lexicon::FlatStringMap<std::uint32_t> index;
  result.ids.reserve(words.size());
  for (const std::string_view word : words)
    result.ids.push_back(*index.try_emplace(word, static_cast<std::uint32_t>(index.size())).first);
  result.distinct = index.size();
  return result;
}

// The sum over every window of its distinct words: the first window is
// counted once, then each step drops the word leaving and adds the one
// entering.
std::size_t window_distinct_sum(std::span<const std::uint32_t> ids, std::size_t distinct_words, std::size_t window) {
  std::vector<std::uint32_t> in_window(distinct_words, 0);
  std::size_t distinct = 0;
  for (std::size_t i = 0; i < window; ++i) {
    if (in_window[ids[i]]++ == 0) ++distinct;
  }
  std::size_t sum = distinct;
  for (std::size_t i = window; i < ids.size(); ++i) {
    if (--in_window[ids[i - window]] == 0) --distinct;
    if (in_window[ids[i]]++ == 0) ++distinct;
    sum += distinct;
  }
  return sum;
}

}  // namespace

double type_token_ratio(std::span<const std::string_view> words) {
  if (words.empty()) return 0;
  return static_cast<double>(word_ids(words).distinct) / static_cast<double>(words.size());
}

LexicalDiversity lexical_diversity(std::span<const std::string_view> words, std::size_t window) {
  const WordIds ids = word_ids(words);
  return lexical_diversity(ids.ids, ids.distinct, window);
}

LexicalDiversity lexical_diversity(std::span<const std::uint32_t> word_ids, std::size_t distinct_words,
                                   std::size_t window) {
  LexicalDiversity diversity;
  diversity.words = word_ids.size();
  diversity.window = window;
  if (word_ids.empty()) return diversity;
  diversity.unique = distinct_words;
  diversity.ttr = static_cast<double>(distinct_words) / static_cast<double>(word_ids.size());
  if (window > 0 && window < word_ids.size()) {
    const std::size_t windows = word_ids.size() - window + 1;
    diversity.mattr = static_cast<double>(window_distinct_sum(word_ids, distinct_words, window)) /
                      (static_cast<double>(window) * static_cast<double>(windows));
  } else {
    diversity.mattr = diversity.ttr;
  }
  return diversity;
}

}  // namespace quillmark::core::stats
