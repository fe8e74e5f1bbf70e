#include "quillmark/core/stats/top_words.hpp"

#include <algorithm>

#include "common/unicode/utf8.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::stats {

std::vector<CountedWord> top_words(std::span<const parse::Document> documents, const lexicon::Lexicon& lexicon,
                                   bool include_stop_words, std::size_t min_chars) {
  lexicon::FlatStringMap<std::size_t> tally;
  for (const parse::Document& document : documents) {
    for (const parse::Paragraph& paragraph : document.paragraphs) {
      for (const text::Sentence& sentence : paragraph.sentences) {
        for (const text::Token& token : sentence.tokens) {
          // A word's characters never outnumber its bytes.
          if (token.word.size() < min_chars || common::utf8::char_count(token.word) < min_chars) continue;
          if (!include_stop_words && lexicon.stop_words.contains(token.word)) continue;
          ++*tally.try_emplace(token.word, 0).first;
        }
      }
    }
  }
  std::vector<CountedWord> words;
  words.reserve(tally.size());
  tally.for_each([&](std::string_view word, std::size_t count) { words.push_back({std::string(word), count}); });
  std::sort(words.begin(), words.end(), [](const CountedWord& a, const CountedWord& b) {
    return a.count != b.count ? a.count > b.count : a.word < b.word;
  });
  return words;
}

}  // namespace quillmark::core::stats
