#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "plotglass/substrate/sentences.hpp"

namespace {

namespace sentences = plotglass::substrate::sentences;
using Spans = std::vector<sentences::SentenceSpan>;

TEST(SentenceSpans, BoundariesAsByteRanges) {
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
  for (const auto& [input, expected] : cases) EXPECT_EQ(sentences::sentence_spans(input), expected) << input;
}

}  // namespace
