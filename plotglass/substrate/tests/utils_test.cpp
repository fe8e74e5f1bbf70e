/*
 * Checks the text helpers reached through the utils and common_types namespaces: sentence spans,
 * slicing at character boundaries, slugs, word-weight similarity and provenance names. Most tests
 * run a table of inputs with their expected results and print the input on failure, so one bad
 * case does not hide the others.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "plotglass/substrate/common_types.hpp"
#include "plotglass/substrate/utils.hpp"

namespace {

namespace utils = plotglass::substrate::utils;
namespace common_types = plotglass::substrate::common_types;
using Spans = std::vector<utils::SentenceSpan>;

TEST(SentenceSpans, BoundariesAsByteRanges) {
  // Offsets count bytes and the end is exclusive. In the "\r\n" case "No." ends at 16 and "End"
  // starts at 18, since both line-ending bytes are skipped.
  const std::pair<std::string, Spans> cases[] = {
      {"", {}},
      {" \n\t ", {}},
      {"Hi. Bye.", {{0, 3}, {4, 8}}},
      {"Mr. Smith left. Then", {{0, 15}, {16, 20}}},
      {"\"Stop.\" He ran. Go", {{0, 15}, {16, 18}}},  // a closing quote keeps the sentence open
      {"Wait...what", {{0, 11}}},
      {"One.\u00A0Two.", {{0, 10}}},                  // a no-break space is no boundary
      {"Apples, pears, etc.", {{0, 19}}},
      {"We paid, etc. Then left.", {{0, 24}}},
      {"Is it? Yes!! No.\r\nEnd", {{0, 6}, {7, 12}, {13, 16}, {18, 21}}},
      {"  Hi.  ", {{2, 5}}},
      {"Hi.\fBye.", {{0, 8}}},                         // a form feed is no boundary either
      {"He said \"Dr. Who\" twice.", {{0, 24}}},  // the word before a period starts after a quote
      {"Start \u00A0\u2003Hi. \u2003", {{0, 14}}},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(utils::sentence_spans(input), expected) << input;
}

TEST(SafeSubstr, MovesBothEndsDownToBoundaries) {
  const std::string hello = "h\u00E9llo";  // é takes bytes 1 and 2
  // The text is 6 bytes long, so an end of 90 is cut to 6 and a start of 6 or more gives an empty
  // result. For {1, 2} the end falls inside the accented letter and moves down to 1, which leaves
  // nothing.
  const std::tuple<std::size_t, std::size_t, const char*> cases[] = {
      {2, 4, "\u00E9l"}, {0, 0, ""}, {5, 90, "o"}, {6, 86, ""}, {7, 3, ""}, {0, 100, "h\u00E9llo"}, {1, 2, ""},
  };
  for (const auto& [start, end, expected] : cases) {
    EXPECT_EQ(common_types::safe_substr(hello, start, end), expected) << start << ".." << end;
  }
}

TEST(TruncateStr, EndsAtACharacterBoundary) {
  const std::string hello = "h\u00E9llo";
  // The limit is in bytes: 2 would cut the accented letter in half, so only "h" is kept, while 3
  // has room for both.
  const std::pair<std::size_t, const char*> cases[] = {{2, "h"}, {3, "h\u00E9"}, {0, ""}, {100, "h\u00E9llo"}};
  for (const auto& [max, expected] : cases) EXPECT_EQ(utils::truncate_str(hello, max), expected) << max;
}

TEST(Slug, AsciiWordsJoinedByDashes) {
  // Non-ASCII letters act as separators rather than being turned into plain ones, so a leading or
  // trailing one simply disappears.
  const std::pair<const char*, const char*> cases[] = {
      {"Dr. Jane O'Neil", "dr-jane-o-neil"}, {"A1  B2", "a1-b2"}, {"__x__", "x"},
      {"Zo\u00EB", "zo"},                   {"   ", "untitled"}, {"", "untitled"},
      {"\u00C9mile Zola", "mile-zola"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(utils::slug(input), expected) << input;
}

TEST(MapCosineSimilarity, ZeroWithoutLengthOneForMultiples) {
  const utils::WordWeights empty;
  const utils::WordWeights a{{"sea", 1.0}, {"ship", 2.0}};
  const utils::WordWeights doubled{{"sea", 2.0}, {"ship", 4.0}};
  const utils::WordWeights apart{{"moon", 3.0}};
  const utils::WordWeights zeros{{"sea", 0.0}, {"ship", 0.0}};
  EXPECT_EQ(utils::map_cosine_similarity(empty, empty), 0.0);
  EXPECT_EQ(utils::map_cosine_similarity(a, empty), 0.0);
  EXPECT_EQ(utils::map_cosine_similarity(a, apart), 0.0);
  // Both vectors have length zero although their words match, so the result must be 0 rather than
  // the NaN of 0 divided by 0.
  EXPECT_EQ(utils::map_cosine_similarity(zeros, zeros), 0.0);
  EXPECT_NEAR(utils::map_cosine_similarity(a, doubled), 1.0, 1e-12);
  EXPECT_NEAR(utils::map_cosine_similarity(a, {{"sea", 1.0}}), 1.0 / std::sqrt(5.0), 1e-12);
}

TEST(Provenance, WrittenAsItsName) {
  EXPECT_EQ(common_types::to_string(common_types::Provenance::AiDerived), "ai_derived");
  EXPECT_EQ(common_types::to_string(common_types::Provenance::UserEdited), "user_edited");
}

}  // namespace
