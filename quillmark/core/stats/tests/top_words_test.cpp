/*
 * Checks both top_words overloads against word and count pairs, first with literal lists and then
 * against each other. The document overload tallies tokens itself and returns the whole ranking,
 * so the last test can use it as the reference for the overload that reads a WordIndex and
 * truncates.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/top_words.hpp"
#include "quillmark/core/stats/word_index.hpp"

namespace {

using namespace quillmark::core::stats;
using quillmark::core::parse::Document;

Document plain_document(std::string text) {
  return std::get<Document>(quillmark::core::parse::build_document(std::move(text), "plain"));
}

// CountedWord has no equality operator, so the lists are turned into pairs that EXPECT_EQ can
// compare.
std::vector<std::pair<std::string, std::size_t>> pairs_of(const std::vector<CountedWord>& words) {
  std::vector<std::pair<std::string, std::size_t>> pairs;
  for (const CountedWord& word : words) pairs.emplace_back(word.word, word.count);
  return pairs;
}

using Pairs = std::vector<std::pair<std::string, std::size_t>>;

// Built on the first call and shared by the tests after that.
const quillmark::core::lexicon::Lexicon& lexicon() {
  static const quillmark::core::lexicon::Lexicon built = quillmark::core::lexicon::embedded_lexicon();
  return built;
}

TEST(TopWords, SkipsShortAndStopWordsAndSortsTiesByBytes) {
  const Document documents[] = {plain_document("It is a caf\u00e9. Zebra apple, the CAF\u00c9 and ox zebra.")};
  EXPECT_EQ(pairs_of(top_words(documents, lexicon(), false, 3)),
            (Pairs{{"caf\u00e9", 2}, {"zebra", 2}, {"apple", 1}}));
  EXPECT_EQ(pairs_of(top_words(documents, lexicon(), true, 3)),
            (Pairs{{"caf\u00e9", 2}, {"zebra", 2}, {"and", 1}, {"apple", 1}, {"the", 1}}));
  // "café" has 4 characters in 5 bytes: it passes the byte-length test before the tally and is
  // dropped only by the character count.
  EXPECT_EQ(pairs_of(top_words(documents, lexicon(), false, 5)), (Pairs{{"zebra", 2}, {"apple", 1}}));
}

TEST(TopWords, PoolsDocuments) {
  const Document documents[] = {plain_document("River stones."), plain_document("Stones and rivers.")};
  // Words are not reduced to a lemma, so "river" and "rivers" stay apart, while "stones" adds up
  // across the two documents.
  EXPECT_EQ(pairs_of(top_words(documents, lexicon(), false, 0)),
            (Pairs{{"stones", 2}, {"river", 1}, {"rivers", 1}}));
  EXPECT_TRUE(top_words(std::span<const Document>{}, lexicon(), false, 3).empty());
}

TEST(TopWords, FromTheWordTableTheFirstEntriesOfTheSameList) {
  const Document documents[] = {
      plain_document("It is a caf\u00e9. Zebra apple, the CAF\u00c9 and ox zebra. Apple pie, zebra, pie and caf\u00e9s.")};
  quillmark::core::stats::WordIndex table;
  const auto& index = quillmark::core::stats::index_words(documents[0], table);
  for (const bool include_stop_words : {false, true}) {
    for (const std::size_t min_chars : {0u, 3u, 5u}) {
      const Pairs all = pairs_of(top_words(documents, lexicon(), include_stop_words, min_chars));
      // Limits below the list's length take the partial sort, the last one the full sort.
      for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{4}, all.size() + 5}) {
        // Clamped so that the end iterator stays inside the list when the limit exceeds it.
        const Pairs first(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(std::min(limit, all.size())));
        EXPECT_EQ(pairs_of(top_words(index, lexicon(), include_stop_words, min_chars, limit)), first)
            << include_stop_words << " " << min_chars << " " << limit;
      }
    }
  }
}

}  // namespace
