/*
 * Pins the figures of document_counts and length_summary. The document tests build a Document from
 * Markdown or plain text and compare its counts with values worked out by hand or, for white
 * space, with a recount of the masked text inside the paragraphs' bounds. The length test runs
 * over a table of plain number lists and needs no document.
 */
#include <gtest/gtest.h>

#include <variant>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/counts.hpp"

namespace {

using namespace quillmark::core::stats;
using quillmark::core::parse::Document;

// std::get throws when build_document yields something other than a Document, so a failed parse
// fails the test at once.
Document document_of(std::string text, std::string_view format = "markdown") {
  return std::get<Document>(quillmark::core::parse::build_document(std::move(text), format));
}

TEST(DocumentCounts, CharactersInsideParagraphsOnly) {
  // The lone "*" is blanked markup: a space inside the paragraph.
  const Document document = document_of("Hello * world");
  ASSERT_EQ(document.masked, "Hello   world");
  const DocumentCounts counts = document_counts(document);
  EXPECT_EQ(counts.characters, 13u);
  EXPECT_EQ(counts.characters_no_spaces, 10u);
}

TEST(DocumentCounts, HeadingsBlankLinesAndEdgeMarkupAreNotCounted) {
  const DocumentCounts counts = document_counts(document_of("# Title\n\n**Caf\u00e9 au lait.** Two!\n\n\n\u00bfQu\u00e9?\n"));
  // "Café au lait.   Two!" (20) and "¿Qué?" (5); the closing "**" lies in the
  // paragraph, the opening one is at its edge.
  EXPECT_EQ(counts.characters, 25u);
  // The first paragraph loses five spaces, two between its words and three around the blanked
  // "**": 15 and 5 characters remain.
  EXPECT_EQ(counts.characters_no_spaces, 20u);
  EXPECT_EQ(counts.words, 5u);
  EXPECT_EQ(counts.sentences, 3u);
  EXPECT_EQ(counts.paragraphs, 2u);
}

TEST(DocumentCounts, EveryKindOfAsciiWhiteSpaceInLongRuns) {
  // Runs longer than eight bytes, with tabs, vertical tabs, form feeds and
  // carriage returns inside a paragraph, and a non-ASCII letter among them.
  const std::string text =
      "Alpha\tbeta\vgamma\fdelta\repsilon  zeta eta theta iota kappa!\x1F~ lambda\t\t\tmu caf\u00e9 nu xi   omicron";
  const Document document = document_of(text, "plain");
  std::size_t characters = 0;
  std::size_t spaces = 0;
  for (const quillmark::core::parse::Paragraph& paragraph : document.paragraphs) {
    for (std::size_t pos = paragraph.start; pos < paragraph.end; ++pos) {
      const auto byte = static_cast<unsigned char>(document.masked[pos]);
      if ((byte & 0xC0) == 0x80) continue;  // inside a character
      ++characters;
      if (byte == ' ' || (byte >= 0x09 && byte <= 0x0D)) ++spaces;
    }
  }
  const DocumentCounts counts = document_counts(document);
  EXPECT_EQ(counts.characters, characters);
  EXPECT_EQ(counts.characters_no_spaces, characters - spaces);
  // Keeps the comparison meaningful: with few spaces in the paragraphs, both counts could agree
  // without the long runs being exercised.
  EXPECT_GT(spaces, 12u);
}

TEST(DocumentCounts, MinutesFromWords) {
  std::string text;
  for (int i = 0; i < 476; ++i) text += "word ";
  const DocumentCounts counts = document_counts(document_of(text, "plain"));
  EXPECT_EQ(counts.words, 476u);
  // 476 words in 2 minutes means 238 words a minute for reading, against 150 for speaking.
  EXPECT_DOUBLE_EQ(counts.reading_minutes, 2.0);
  EXPECT_DOUBLE_EQ(counts.speaking_minutes, 476.0 / 150.0);
}

TEST(DocumentCounts, EmptyDocumentIsAllZero) {
  const DocumentCounts counts = document_counts(document_of(""));
  EXPECT_EQ(counts.words + counts.characters + counts.characters_no_spaces + counts.sentences + counts.paragraphs, 0u);
  EXPECT_EQ(counts.reading_minutes, 0.0);
  EXPECT_EQ(counts.speaking_minutes, 0.0);
}

// The deviation divides by the number of values, not by one less: 3, 1, 2 have squared deviations
// summing to 2, and the root of 2/3 is 0.816. An even count takes the mean of the two middle
// values as median, input need not be sorted, and an empty list gives zeros.
TEST(LengthSummary, TableOfCases) {
  const struct {
    std::vector<std::size_t> values;
    LengthStats expected;
  } cases[] = {
      {{3, 1, 2}, {3, 2.0, 2.0, 0.816496580927726, 1, 3}},
      {{1, 2, 3, 4}, {4, 2.5, 2.5, 1.118033988749895, 1, 4}},
      {{7}, {1, 7.0, 7.0, 0.0, 7, 7}},
      {{5, 5, 0, 10}, {4, 5.0, 5.0, 3.5355339059327378, 0, 10}},
      {{}, {0, 0.0, 0.0, 0.0, 0, 0}},
  };
  for (const auto& c : cases) {
    const LengthStats stats = length_summary(c.values);
    SCOPED_TRACE(testing::PrintToString(c.values));
    EXPECT_EQ(stats.count, c.expected.count);
    EXPECT_DOUBLE_EQ(stats.mean, c.expected.mean);
    EXPECT_DOUBLE_EQ(stats.median, c.expected.median);
    EXPECT_DOUBLE_EQ(stats.stdev, c.expected.stdev);
    EXPECT_EQ(stats.min, c.expected.min);
    EXPECT_EQ(stats.max, c.expected.max);
  }
}

}  // namespace
