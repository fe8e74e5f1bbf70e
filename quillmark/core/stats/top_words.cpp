#include "quillmark/core/stats/top_words.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include "common/unicode/utf8.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::stats {

std::vector<CountedWord> top_words(std::span<const parse::Document> documents, const lexicon::Lexicon& lexicon,
                                   bool include_stop_words, std::size_t min_chars) {
  // Every token long enough in bytes is tallied, and the tests that depend on
  // the word alone run once per distinct word.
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
  // Sorted as views into the tally, which move cheaply; copied out once.
  std::vector<std::pair<std::string_view, std::size_t>> kept;
  kept.reserve(tally.size());
  tally.for_each([&](std::string_view word, std::size_t count) {
    if (common::utf8::char_count(word) < min_chars) return;
    if (!include_stop_words && lexicon.stop_words.contains(word)) return;
    kept.emplace_back(word, count);
  });
  std::sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
    return a.second != b.second ? a.second > b.second : a.first < b.first;
  });
  std::vector<CountedWord> words;
  words.reserve(kept.size());
  for (const auto& [word, count] : kept) words.push_back({std::string(word), count});
  return words;
}

}  // namespace quillmark::core::stats
