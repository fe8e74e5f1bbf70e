/*
 * Rates words by how many times more frequent they are here than in the baseline, with stop words
 * left out of both the counts and the total. One entry point tallies the tokens of several
 * documents in a map, the other takes ready counts from a single word index. Both hand a visitor
 * and their token total to overused_of_tally, which filters, rates and sorts, so the two apply the
 * same thresholds and order. An empty baseline ends either one early, as no word could be rated.
 */
#include "quillmark/core/analysis/overuse.hpp"

#include <algorithm>
#include <string_view>

#include "quillmark/core/lexicon/flat_string_map.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::analysis {

namespace {

// For a stop word the count stays 0; its entry just remembers the verdict.
struct WordTally {
  std::size_t count = 0;
  bool stop_word = false;
};

// The overused words of a tally of `counted_tokens` non-stop-word tokens;
// `for_each_counted` calls its argument with (word, count) for every
// distinct word that is not a stop word.
template <typename ForEachCounted>
std::vector<OverusedWord> overused_of_tally(ForEachCounted&& for_each_counted, std::size_t counted_tokens,
                                            const lexicon::Lexicon& lexicon, std::size_t min_count,
                                            double min_ratio) {
  std::vector<OverusedWord> overused;
  // Guards the division by counted_tokens below.
  if (counted_tokens == 0) return overused;
  for_each_counted([&](std::string_view word, std::size_t count) {
    if (count < min_count) return;
    const std::optional<double> baseline = lexicon.baseline.lookup(word);
    // A word unknown to the baseline has no ratio and is left out, however frequent it is.
    if (!baseline) return;
    // A word seen 3 times in 2,000 counted tokens comes to 1,500 per million; against a baseline
    // of 100 its ratio is 15.
    const double document_per_million = static_cast<double>(count) / static_cast<double>(counted_tokens) * 1'000'000.0;
    const double ratio = document_per_million / *baseline;
    if (ratio >= min_ratio) overused.push_back({std::string(word), count, document_per_million, *baseline, ratio});
  });
  // Equal ratios fall back to the word, so the result does not depend on the order in which the
  // tally was visited.
  std::sort(overused.begin(), overused.end(), [](const OverusedWord& a, const OverusedWord& b) {
    return a.ratio != b.ratio ? a.ratio > b.ratio : a.word < b.word;
  });
  return overused;
}

}  // namespace

std::vector<OverusedWord> overused_words(std::span<const parse::Document> documents, const lexicon::Lexicon& lexicon,
                                         std::size_t min_count, double min_ratio) {
  if (lexicon.baseline.empty()) return {};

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
          // Skipped before both increments, so the total stays the sum of the counts that are
          // visited later.
          if (tally->stop_word) continue;
          ++tally->count;
          ++counted_tokens;
        }
      }
    }
  }
  const auto for_each_counted = [&](const auto& visit) {
    tallies.for_each([&](std::string_view word, const WordTally& tally) {
      if (!tally.stop_word) visit(word, tally.count);
    });
  };
  return overused_of_tally(for_each_counted, counted_tokens, lexicon, min_count, min_ratio);
}

std::vector<OverusedWord> overused_words(const stats::WordIndex& index, const lexicon::Lexicon& lexicon,
                                         std::size_t min_count, double min_ratio) {
  if (lexicon.baseline.empty()) return {};
  // Indexed by word number, so the stop list is asked once per distinct word and the visitor below
  // reuses the answer.
  std::vector<bool> is_stop(index.words.size());
  std::size_t counted_tokens = 0;
  for (std::size_t id = 0; id < index.words.size(); ++id) {
    is_stop[id] = lexicon.stop_words.contains(index.words[id]);
    if (!is_stop[id]) counted_tokens += index.counts[id];
  }
  const auto for_each_counted = [&](const auto& visit) {
    for (std::size_t id = 0; id < index.words.size(); ++id)
      if (!is_stop[id]) visit(index.words[id], index.counts[id]);
  };
  return overused_of_tally(for_each_counted, counted_tokens, lexicon, min_count, min_ratio);
}

}  // namespace quillmark::core::analysis
