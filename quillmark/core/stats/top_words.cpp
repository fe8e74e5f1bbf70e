#include "quillmark/core/stats/top_words.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/unicode/utf8.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::stats {
namespace {

// The first `limit` of the tallied words that pass the tests, which depend on
// the word alone and so run once per distinct word, in the order of the list.
// `for_each_tallied` calls its argument with (word, count) for every distinct
// word.
template <typename ForEachTallied>
std::vector<CountedWord> ranked(ForEachTallied&& for_each_tallied, const lexicon::Lexicon& lexicon,
                                bool include_stop_words, std::size_t min_chars, std::size_t limit) {
  // Sorted as views into the tally, which move cheaply; copied out once.
  std::vector<std::pair<std::string_view, std::size_t>> kept;
  for_each_tallied([&](std::string_view word, std::size_t count) {
    if (common::utf8::char_count(word) < min_chars) return;
    if (!include_stop_words && lexicon.stop_words.contains(word)) return;
    kept.emplace_back(word, count);
  });
  const auto before = [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  };
  if (limit < kept.size()) {
    std::partial_sort(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(limit), kept.end(), before);
    kept.resize(limit);
  } else {
    std::sort(kept.begin(), kept.end(), before);
  }
  std::vector<CountedWord> words;
  words.reserve(kept.size());
  for (const auto& [word, count] : kept) words.push_back({std::string(word), count});
  return words;
}

}  // namespace

std::vector<CountedWord> top_words(std::span<const parse::Document> documents, const lexicon::Lexicon& lexicon,
                                   bool include_stop_words, std::size_t min_chars) {
  // Every token long enough in bytes is tallied.
  lexicon::FlatStringMap<std::size_t> tally;
  for (const parse::Document& document : documents) {
    for (const parse::Paragraph& paragraph : document.paragraphs) {
      for (const text::Sentence& sentence : paragraph.sentences) {
        for (const text::Token& token : sentence.tokens) {
          // A word's characters never outnumber its bytes.
          if (token.word.size() >= min_chars) ++*tally.try_emplace(token.word, 0).first;
        }
      }
    }
  }
  return ranked([&](const auto& visit) { tally.for_each(visit); }, lexicon, include_stop_words, min_chars,
                tally.size());
}

std::vector<CountedWord> top_words(const WordIndex& index, const lexicon::Lexicon& lexicon,
                                   bool include_stop_words, std::size_t min_chars, std::size_t limit) {
  const auto for_each_tallied = [&](const auto& visit) {
    for (std::size_t id = 0; id < index.words.size(); ++id)
      if (index.words[id].size() >= min_chars) visit(index.words[id], index.counts[id]);
  };
  return ranked(for_each_tallied, lexicon, include_stop_words, min_chars, limit);
}

}  // namespace quillmark::core::stats
