/*
 * Checks cutting text into trimmed paragraphs and counting the words of several texts at once.
 * Both treat Unicode spaces as white space.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "plotglass/substrate/paragraphs.hpp"
#include "plotglass/substrate/word_counts.hpp"

namespace {

using plotglass::substrate::paragraphs::paragraph_slices;
using plotglass::substrate::word_counts::whitespace_word_counts;
using Slices = std::vector<std::string_view>;

TEST(ParagraphSlices, CutsAtBlankLinesOnly) {
  EXPECT_EQ(paragraph_slices("One.\n\nTwo."), (Slices{"One.", "Two."}));
  EXPECT_EQ(paragraph_slices("One.\n\n\n\nTwo."), (Slices{"One.", "Two."}));
  // Only line feeds directly after each other cut; spaces or a carriage return between them keep
  // one paragraph.
  EXPECT_EQ(paragraph_slices("One.\n  \nTwo."), (Slices{"One.\n  \nTwo."}));
  EXPECT_EQ(paragraph_slices("One.\n\r\nTwo."), (Slices{"One.\n\r\nTwo."}));
  EXPECT_EQ(paragraph_slices("  \u00a0One.\u2003\n\n"), (Slices{"One."}));
  EXPECT_EQ(paragraph_slices(""), Slices{});
  // The piece holding a single space is empty once trimmed, so it is left out.
  EXPECT_EQ(paragraph_slices("\n\n \n\n"), Slices{});
}

TEST(WhitespaceWordCounts, CountsRunsOfWhiteSpaceOnce) {
  // One count per text, in input order; U+00A0 and U+2003 separate words too.
  EXPECT_EQ(whitespace_word_counts({"", "  ", "one", " one  two\tthree\n", "a\u00a0b\u2003c", "caf\u00e9 \u00e0"}),
            (std::vector<std::size_t>{0, 0, 1, 3, 3, 2}));
}

}  // namespace
