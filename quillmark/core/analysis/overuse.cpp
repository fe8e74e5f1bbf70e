#include "quillmark/core/analysis/overuse.hpp"

#include <algorithm>
#include <string_view>

#include "quillmark/core/lexicon/flat_string_map.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::analysis {

namespace {

struct WordTally {
  std::size_t count = 0;
  bool stop_word = false;
};

}  // namespace

std::vector<OverusedWord> overused_words(std::span<const parse::Document> documents, const lexicon::Lexicon& lexicon,
                                         std::size_t min_count, double min_ratio) {
  std::vector<OverusedWord> overused;
  if (lexicon.baseline.empty()) return overused;

  // Every token is tallied, stop words too, so that each distinct word is
  // looked up in the stop list once.
  lexicon::FlatStringMap<WordTally> tallies;
  std::size_t counted_tokens = 0;
  for (const parse::Document& document : documents) {
    for (const parse::Paragraph& paragraph : document.paragraphs) {
      for (const text::Sentence& sentence : paragraph.sentences) {
        for (const text::Token& token : sentence.tokens) {
          const auto [tally, added] = tallies.try_emplace(token.word, WordTally{});
          if (added) tally->stop_word = lexicon.stop_words.contains(token.word);
          if (tally->stop_word) continue;
          ++tally->count;
          ++counted_tokens;
        }
      }
    }
  }
  if (counted_tokens == 0) return overused;

  tallies.for_each([&](std::string_view word, const WordTally& tally) {
    if (tally.stop_word || tally.count < min_count) return;
    const std::optional<double> baseline = lexicon.baseline.lookup(word);
    if (!baseline) return;
    const double document_per_million =
        static_cast<double>(tally.count) / static_cast<double>(counted_tokens) * 1'000'000.0;
    const double ratio = document_per_million / *baseline;
    if (ratio >= min_ratio) overused.push_back({std::string(word), tally.count, document_per_million, *baseline, ratio});
  });
  std::sort(overused.begin(), overused.end(), [](const OverusedWord& a, const OverusedWord& b) {
    return a.ratio != b.ratio ? a.ratio > b.ratio : a.word < b.word;
  });
  return overused;
}

}  // namespace quillmark::core::analysis
