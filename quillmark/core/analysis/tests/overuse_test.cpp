/*
 * Checks the ranking of words by how much more often they occur than in a baseline. A tiny lexicon
 * with round frequencies makes each rate and ratio computable by hand. The same question is asked
 * through two overloads, one taking a list of documents and one taking a word index, and both must
 * give identical answers.
 */
#include "quillmark/core/analysis/overuse.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmark/core/analysis/tests/document_fixture.hpp"

namespace quillmark::core::analysis {
namespace {

using testing::document_of;

// Stop words "the" and "of"; a baseline without "zorn".
lexicon::Lexicon small_lexicon() {
  // The baseline text has one word per line, a tab, and its frequency per million.
  lexicon::Lexicon lexicon;
  lexicon.stop_words = lexicon::word_set_from_text("the\nof\n");
  lexicon.baseline = lexicon::frequency_baseline_from_text("ship\t1000.0\nsea\t50000.0\nstorm\t10.0\n");
  return lexicon;
}

TEST(OverusedWords, RatesAgainstTheBaselineOverNonStopWords) {
  // 10 counted tokens: ship 3, storm 3, zorn 3, sea 1; "the" and "of" uncounted.
  std::vector<parse::Document> documents;
  documents.push_back(document_of("The ship of the storm. Ship storm zorn zorn."));
  documents.push_back(document_of("Ship storm zorn sea."));
  // Three of 10 counted tokens are 300,000 per million: 30,000 times the baseline for storm and
  // 300 times for ship. The counts are pooled over both documents; neither alone has three of ship
  // or storm. The word sea would also fail the ratio, with 100,000 / 50,000 = 2.
  const auto words = overused_words(documents, small_lexicon(), 3, 3.0);
  ASSERT_EQ(words.size(), 2u);  // zorn is not in the baseline; sea is too rare here
  EXPECT_EQ(words[0].word, "storm");
  EXPECT_EQ(words[0].count, 3u);
  EXPECT_DOUBLE_EQ(words[0].document_per_million, 300'000.0);
  EXPECT_DOUBLE_EQ(words[0].baseline_per_million, 10.0);
  EXPECT_DOUBLE_EQ(words[0].ratio, 30'000.0);
  EXPECT_EQ(words[1].word, "ship");
  EXPECT_DOUBLE_EQ(words[1].ratio, 300.0);

  EXPECT_TRUE(overused_words(documents, small_lexicon(), 4, 3.0).empty());    // counted fewer times
  EXPECT_EQ(overused_words(documents, small_lexicon(), 3, 301.0).size(), 1u);  // ratio too low for ship
}

TEST(OverusedWords, NothingToMeasure) {
  lexicon::Lexicon no_baseline = small_lexicon();
  no_baseline.baseline = {};
  const std::vector<parse::Document> storms{document_of("Storm storm storm storm.")};
  // A minimum count of 1 and a ratio of 0 let everything through, so only the empty baseline can
  // explain the empty result.
  EXPECT_TRUE(overused_words(storms, no_baseline, 1, 0.0).empty());
  const std::vector<parse::Document> stop_words_only{document_of("The of the of the.")};
  // With stop words alone the number of counted tokens is zero, so there is no total to take a
  // rate from.
  EXPECT_TRUE(overused_words(stop_words_only, small_lexicon(), 1, 0.0).empty());
  EXPECT_TRUE(overused_words(std::span<const parse::Document>{}, small_lexicon(), 1, 0.0).empty());
}

// Equal ratios fall back to the word in byte order.
TEST(OverusedWords, TiesByWord) {
  lexicon::Lexicon lexicon;
  lexicon.baseline = lexicon::frequency_baseline_from_text("beta\t1.0\nalpha\t1.0\n");
  // Both words have 2 of 4 tokens and the same baseline. Beta comes first in the text and in the
  // baseline, so keeping either input order would fail the test.
  const std::vector<parse::Document> documents{document_of("Beta alpha beta alpha.")};
  const auto words = overused_words(documents, lexicon, 1, 0.0);
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].word, "alpha");
  EXPECT_EQ(words[1].word, "beta");
}

// Equality is defaulted and compares the doubles exactly, so the two overloads must agree to the
// last bit and not just closely.
struct OverusedView {
  std::string word;
  std::size_t count;
  double document_per_million;
  double baseline_per_million;
  double ratio;
  friend bool operator==(const OverusedView&, const OverusedView&) = default;
};

std::vector<OverusedView> views_of(const std::vector<OverusedWord>& words) {
  std::vector<OverusedView> views;
  for (const OverusedWord& w : words)
    views.push_back({w.word, w.count, w.document_per_million, w.baseline_per_million, w.ratio});
  return views;
}

TEST(OverusedWords, FromTheWordTableAsFromTheDocument) {
  const std::vector<parse::Document> documents{
      document_of("The ship of the sea. Ship, storm, zorn; the storm of storms. SHIP storm zorn zorn sea ship.")};
  stats::WordIndex index;
  stats::index_words(documents.front(), index);
  // The thresholds step through the result: 1 keeps ship, storm and sea, 3 drops sea with its two
  // occurrences, and 5 leaves nothing.
  for (const std::size_t min_count : {1u, 3u, 5u}) {
    EXPECT_EQ(views_of(overused_words(index, small_lexicon(), min_count, 0.0)),
              views_of(overused_words(documents, small_lexicon(), min_count, 0.0)));
  }
  lexicon::Lexicon no_baseline = small_lexicon();
  no_baseline.baseline = {};
  EXPECT_TRUE(overused_words(index, no_baseline, 1, 0.0).empty());
  const parse::Document stop_words_only = document_of("The of the of the.");
  // The index still holds the previous document when it is filled again. If old counts survived,
  // ship or storm would show up here.
  EXPECT_TRUE(overused_words(stats::index_words(stop_words_only, index), small_lexicon(), 1, 0.0).empty());
}

}  // namespace
}  // namespace quillmark::core::analysis
