/*
 * Builds the table for a small two-paragraph text and compares its parallel vectors with
 * hand-numbered values, then fills the same table from an empty document to show that nothing of
 * the first one remains.
 */
#include "quillmark/core/stats/word_index.hpp"

#include <gtest/gtest.h>

#include <string_view>
#include <variant>
#include <vector>

#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::stats {
namespace {

parse::Document document_of(std::string text) {
  return std::get<parse::Document>(parse::build_document(std::move(text), "plain"));
}

TEST(WordIndex, NumbersWordsInTheOrderOfFirstUseAndCountsTheirTokens) {
  const parse::Document document = document_of("The cat saw the Cat. A cat!\n\nThe end.");
  WordIndex index;
  index_words(document, index);
  EXPECT_EQ(index.words, (std::vector<std::string_view>{"the", "cat", "saw", "a", "end"}));
  EXPECT_EQ(index.counts, (std::vector<std::uint32_t>{3, 3, 1, 1, 1}));
  EXPECT_EQ(index.word_ids, (std::vector<std::uint32_t>{0, 1, 2, 0, 1, 3, 1, 0, 4}));
  // Ends are token positions counted through the whole document: sentences of 5, 2 and 2 tokens
  // end at 5, 7 and 9, across the paragraph break too.
  EXPECT_EQ(index.sentence_ends, (std::vector<std::uint32_t>{5, 5, 5, 5, 5, 7, 7, 9, 9}));
  ASSERT_EQ(index.spans.size(), 9u);
  // Token 4 shares word number 1 with "cat", but its span still leads to the capitalised form in
  // the text.
  const span::Span cat = index.spans[4];
  EXPECT_EQ(std::string_view(document.text).substr(cat.start, cat.end - cat.start), "Cat");

  // Written over the table of the first, as the kept tables are.
  const parse::Document blank = document_of("");
  const WordIndex& empty = index_words(blank, index);
  EXPECT_TRUE(empty.words.empty());
  EXPECT_TRUE(empty.counts.empty());
  EXPECT_TRUE(empty.word_ids.empty());
  EXPECT_TRUE(empty.spans.empty());
  EXPECT_TRUE(empty.sentence_ends.empty());
}

}  // namespace
}  // namespace quillmark::core::stats
