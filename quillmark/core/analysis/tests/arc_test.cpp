/*
 * Checks the per-section rows of the arc analysis on a small markdown text whose counts can be
 * verified by hand: text before the first heading, a heading with nothing under it, and a section
 * that mixes dialogue and narration.
 */
#include "quillmark/core/analysis/arc.hpp"

#include <gtest/gtest.h>

#include "quillmark/core/analysis/tests/document_fixture.hpp"

namespace quillmark::core::analysis {
namespace {

using testing::document_of;
using testing::shared_lexicon;

TEST(SectionArcRows, OneRowPerRunOfParagraphsUnderAHeading) {
  const auto rows = section_arc_rows(document_of("Rain came slowly down. It was seen.\n\n"
                                                 "# Empty\n\n"
                                                 "# Talk\n\n"
                                                 "“Stay here,” she said quietly.\n\n"
                                                 "They waited there.\n",
                                                 "markdown"),
                                     shared_lexicon());
  ASSERT_EQ(rows.size(), 2u);  // the heading without paragraphs has no row

  EXPECT_EQ(rows[0].section, "(untitled)");
  // Sentences of 4 and 3 words: 7 in all, mean 3.5.
  EXPECT_EQ(rows[0].words, 7u);
  EXPECT_EQ(rows[0].dialogue_ratio, 0.0);
  EXPECT_DOUBLE_EQ(rows[0].sentence_words_mean, 3.5);
  EXPECT_EQ(rows[0].adverbs, 1u);  // slowly
  EXPECT_DOUBLE_EQ(rows[0].adverbs_per_1k, 1000.0 / 7.0);
  EXPECT_EQ(rows[0].passive, 1u);  // was seen
  EXPECT_DOUBLE_EQ(rows[0].passive_per_1k, 1000.0 / 7.0);

  EXPECT_EQ(rows[1].section, "Talk");
  // Five words in the quoted paragraph and three in the next make 8, and the heading's own word is
  // not counted. Two of them, "Stay here", are inside the quotation marks, hence the ratio 2/8.
  EXPECT_EQ(rows[1].words, 8u);
  EXPECT_DOUBLE_EQ(rows[1].dialogue_ratio, 2.0 / 8.0);
  EXPECT_DOUBLE_EQ(rows[1].sentence_words_mean, 4.0);
  EXPECT_EQ(rows[1].adverbs, 1u);  // quietly
  EXPECT_EQ(rows[1].passive, 0u);
  EXPECT_EQ(rows[1].passive_per_1k, 0.0);

  EXPECT_TRUE(section_arc_rows(document_of(""), shared_lexicon()).empty());
}

}  // namespace
}  // namespace quillmark::core::analysis
