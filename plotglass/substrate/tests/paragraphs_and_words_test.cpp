/*
 * Checks cutting text into trimmed paragraphs, and splitting and counting words at white space.
 * Counting has a separate scan for ASCII text, so its result is compared with the number of words
 * that splitting yields.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "plotglass/substrate/paragraphs.hpp"
#include "plotglass/substrate/white_space_words.hpp"

namespace {

using plotglass::substrate::paragraphs::paragraph_slices;
namespace white_space_words = plotglass::substrate::white_space_words;
using Slices = std::vector<std::string_view>;

TEST(ParagraphSlices, CutsAtBlankLinesOnly) {
  EXPECT_EQ(paragraph_slices("One.\n\nTwo."), (Slices{"One.", "Two."}));
  EXPECT_EQ(paragraph_slices("One.\n\n\n\nTwo."), (Slices{"One.", "Two."}));
  // A line of spaces does not count as blank: the cut needs two line feeds in a row.
  EXPECT_EQ(paragraph_slices("One.\n  \nTwo."), (Slices{"One.\n  \nTwo."}));
  EXPECT_EQ(paragraph_slices("One.\n\r\nTwo."), (Slices{"One.\n\r\nTwo."}));
  // Trimming removes U+00A0 and U+2003 as well as ASCII spaces.
  EXPECT_EQ(paragraph_slices("  \u00a0One.\u2003\n\n"), (Slices{"One."}));
  EXPECT_EQ(paragraph_slices(""), Slices{});
  EXPECT_EQ(paragraph_slices("\n\n \n\n"), Slices{});
}

TEST(WhiteSpaceWords, RunsOfWhiteSpaceSeparateWords) {
  EXPECT_EQ(white_space_words::split(" one  two\tthree\n"), (Slices{"one", "two", "three"}));
  EXPECT_EQ(white_space_words::split("a\u00a0b\u2003c"), (Slices{"a", "b", "c"}));
  // White space alone gives no words, not one empty word.
  EXPECT_EQ(white_space_words::split(" \n "), Slices{});
  EXPECT_EQ(white_space_words::counts({"", "  ", "one", " one  two\tthree\n", "a\u00a0b\u2003c", "caf\u00e9 \u00e0"}),
            (std::vector<std::size_t>{0, 0, 1, 3, 3, 2}));
}

// The split result serves as the reference, so a change to either function that moves a word
// boundary shows up here. The last two texts hold non-ASCII characters and check the same
// agreement outside the ASCII scan.
TEST(WhiteSpaceWords, CountOfAsciiTextIsTheNumberOfSplitWords) {
  // ASCII text is counted by its own scan: every ASCII space and a control
  // that is no White_Space (U+001C) at each end and in the middle.
  for (const std::string_view text : {"x", " x", "x ", "\vx\fy\rz\t", "a\x1c" "b", "\x1c \x1c", "\n\n", "ab  cd\r\n",
                                      "\x7f\x01 q", "\u0085a\u0085", "\u00e9 \u00e9"})
    EXPECT_EQ(white_space_words::count(text), white_space_words::split(text).size()) << text;
}

}  // namespace
