#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "common/unicode/unicode.hpp"
#include "plotglass/substrate/wordfreq.hpp"
#include "plotglass/substrate/wordfreq_table.hpp"

namespace {

namespace wordfreq = plotglass::substrate::wordfreq;
namespace table = plotglass::substrate::wordfreq::table;
using Words = std::vector<std::string>;

TEST(WordFrequencyTable, CompiledWholeAndInOrder) {
  ASSERT_EQ(table::size, 50000u);
  std::size_t common = 0;
  std::size_t top = 0;
  for (std::size_t i = 0; i < table::size; ++i) {
    ASSERT_FALSE(table::word(i).empty());
    if (i > 0) {
      ASSERT_LT(table::word(i - 1), table::word(i)) << i;
    }
    common += table::zipf_values[i] >= 3.0f;
    if (table::zipf_values[i] > table::zipf_values[top]) top = i;
  }
  EXPECT_EQ(table::word(top), "the");
  EXPECT_FLOAT_EQ(table::zipf_values[top], 7.72f);
  EXPECT_EQ(common, 28917u);
}

TEST(ZipfFrequency, FindsEveryTableWordThroughTheHashIndex) {
  std::size_t filled = 0;
  for (std::size_t slot = 0; slot < table::slot_count; ++slot) filled += table::slots[slot] != 0;
  EXPECT_EQ(filled, table::size);
  for (std::size_t i = 0; i < table::size; ++i) {
    const std::string_view word = table::word(i);
    // A word that lowering changes is looked up as another.
    if (common::unicode::to_lower(word) != word) continue;
    ASSERT_EQ(wordfreq::zipf_frequency(word), table::zipf_values[i]) << word;
  }
}

TEST(ZipfFrequency, LooksUpTheLowercasedWord) {
  EXPECT_FLOAT_EQ(wordfreq::zipf_frequency("the"), 7.72f);
  EXPECT_EQ(wordfreq::zipf_frequency("The"), wordfreq::zipf_frequency("the"));
  EXPECT_FLOAT_EQ(wordfreq::zipf_frequency("CAF\u00C9"), 3.74f);
  EXPECT_GT(wordfreq::zipf_frequency("don't"), 0.0f);
  for (const char* missing : {"", "the.", "qzxv", "thee\u0301"}) EXPECT_EQ(wordfreq::zipf_frequency(missing), 0.0f) << missing;
}

TEST(SpellingSuggestions, NearbyCommonWordsBestFirst) {
  EXPECT_TRUE(wordfreq::spelling_suggestions("", 3).empty());
  EXPECT_TRUE(wordfreq::spelling_suggestions("teh", 0).empty());
  // A known common word comes back first, at distance 0.
  EXPECT_EQ(wordfreq::spelling_suggestions("house", 1), (Words{"house"}));
  // Same first letter only: "xouse" never reaches "house".
  for (const std::string& word : wordfreq::spelling_suggestions("xouse", 10)) EXPECT_EQ(word[0], 'x') << word;
  // At most two characters longer: a three-letter word never meets a six-letter one.
  for (const std::string& word : wordfreq::spelling_suggestions("mon", 100)) EXPECT_LE(word.size(), 5u) << word;
}

// Plain Levenshtein distance over ASCII letters, to check the order against.
std::size_t distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

TEST(SpellingSuggestions, AllCandidatesByDistanceThenFrequencyThenBytes) {
  // Every table word that qualifies, by a plain scan, in the stated order.
  using Key = std::tuple<std::size_t, float, std::string>;
  std::vector<Key> expected;
  for (std::size_t i = 0; i < table::size; ++i) {
    const std::string_view word = table::word(i);
    const std::size_t longer = std::max<std::size_t>(word.size(), 3) - std::min<std::size_t>(word.size(), 3);
    if (word[0] != 'h' || table::zipf_values[i] < 3.0f || longer > 2 || distance("hte", word) > 2) continue;
    expected.emplace_back(distance("hte", word), -table::zipf_values[i], std::string(word));
  }
  std::sort(expected.begin(), expected.end());
  Words expected_words;
  for (const Key& key : expected) expected_words.push_back(std::get<2>(key));
  ASSERT_GE(expected_words.size(), 10u);
  EXPECT_EQ(wordfreq::spelling_suggestions("hte", 100000), expected_words);
  EXPECT_EQ(wordfreq::spelling_suggestions("hte", 3), Words(expected_words.begin(), expected_words.begin() + 3));
  EXPECT_EQ(expected_words[0], "he");  // the most frequent word one edit away
}

TEST(SpellingSuggestions, DistanceCountsCharactersNotBytes) {
  // "fiance" to "fiancée": two character edits, three byte edits.
  const Words suggestions = wordfreq::spelling_suggestions("fiance", 20);
  EXPECT_NE(std::find(suggestions.begin(), suggestions.end(), "fianc\u00E9e"), suggestions.end());
}

TEST(SpellingSuggestions, RareCandidatesAreNeverProposed) {
  // Find a table word below 3.0 whose first letter has common neighbours, and
  // ask for its own spelling: it must not come back.
  for (std::size_t i = 0; i < table::size; ++i) {
    const std::string_view word = table::word(i);
    if (table::zipf_values[i] >= 3.0f || word.size() < 5 || word[0] < 'a' || word[0] > 'z') continue;
    for (const std::string& suggestion : wordfreq::spelling_suggestions(word, 100)) EXPECT_NE(suggestion, word);
    break;
  }
}

}  // namespace
