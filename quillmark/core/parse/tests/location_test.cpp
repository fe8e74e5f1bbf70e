/*
 * Checks how byte offsets become line and column numbers, and how byte spans become locations with
 * a short excerpt. The line_col tests build an index with build_line_index and pass it with the
 * same text, because it holds offsets into that text. Two of them walk a whole text with counters
 * of their own and compare as they go. The location_of tests start from a built document, whose
 * blanked markup shapes the excerpt.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <variant>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/parse/location.hpp"

namespace {

using namespace quillmark::core;
namespace location = parse::location;

// std::get throws std::bad_variant_access when build_document returns its other alternative, so a
// text or format it turns down fails the test here.
parse::Document build(std::string text, std::string_view format = "markdown") {
  auto built = parse::build_document(std::move(text), format);
  return std::get<parse::Document>(std::move(built));
}

TEST(LineIndex, StartsOfLines) {
  EXPECT_EQ(location::build_line_index("").line_starts, std::vector<std::size_t>{0});
  // Line feeds at 1, 2 and 5 open lines at 2, 3 and 6. The last start equals the text's length: a
  // final line feed opens an empty line.
  EXPECT_EQ(location::build_line_index("a\n\nbc\n").line_starts, (std::vector<std::size_t>{0, 2, 3, 6}));
}

TEST(LineCol, ColumnsCountCharacters) {
  const std::string text = "first\ncaf\u00E9 x\n";
  const auto index = location::build_line_index(text);
  const struct {
    std::size_t offset, line, column;
  } cases[] = {
      {0, 1, 1},
      {5, 1, 6},   // the line feed itself
      {6, 2, 1},   // first byte of a line
      {12, 2, 6},  // "x" after "café " is column 6, not 7
      {14, 3, 1},  // the text's length, after its last line feed
  };
  for (const auto& c : cases) {
    const auto position = location::line_col(index, text, c.offset);
    EXPECT_EQ(position.line, c.line) << c.offset;
    EXPECT_EQ(position.column, c.column) << c.offset;
  }
}

TEST(LineCol, EveryOffsetOfTextsWithAnyNumberOfLines) {
  // Line counts around the powers of two the search halves by.
  for (const std::size_t lines : {1, 2, 3, 4, 5, 7, 8, 9, 16, 17, 100}) {
    std::string text;
    for (std::size_t line = 0; line < lines; ++line) text += std::string(line % 3, 'a') + "\n";
    const auto index = location::build_line_index(text);
    std::size_t line = 1;
    std::size_t column = 1;
    for (std::size_t offset = 0; offset <= text.size(); ++offset) {
      const auto position = location::line_col(index, text, offset);
      ASSERT_EQ(position.line, line) << lines << " lines, offset " << offset;
      ASSERT_EQ(position.column, column) << lines << " lines, offset " << offset;
      // The counters move only after the check, because a line feed still belongs to the line it
      // ends.
      if (offset < text.size() && text[offset] == '\n') {
        ++line;
        column = 1;
      } else {
        ++column;
      }
    }
  }
}

TEST(LineCol, ColumnsFarIntoLongLinesOfWideCharacters) {
  // Lines of thousands of characters of 1 to 4 bytes, so that columns are
  // counted across many checkpoints and checkpoints fall inside characters.
  std::string text;
  const char* pieces[] = {"a", "\u00E9", "\u20AC", "\U0001F600", " "};
  for (std::size_t i = 0; i < 9000; ++i) {
    // 7 and 5 share no factor, so five steps in a row use each piece once: 5 characters of 1, 3,
    // 1, 2 and 4 bytes, 11 bytes in all.
    text += pieces[(i * 7) % 5];
    if (i == 5000) text += "\n";
  }
  const auto index = location::build_line_index(text);
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t offset = 0; offset <= text.size(); ++offset) {
    // Bytes of the form 10xxxxxx continue a character and start no column. The end offset is still
    // checked.
    if (offset < text.size() && (static_cast<unsigned char>(text[offset]) & 0xC0) == 0x80) continue;
    const auto position = location::line_col(index, text, offset);
    ASSERT_EQ(position.line, line) << offset;
    ASSERT_EQ(position.column, column) << offset;
    if (offset < text.size() && text[offset] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
}

TEST(LocationOf, NumbersAndCollapsedExcerpt) {
  const parse::Document document = build("Intro.\n\nSome *very*\n   long   line.");
  const std::size_t start = document.text.find("Some");
  const auto location = location::location_of(document, start, document.text.size());
  EXPECT_EQ(location.line, 3u);
  EXPECT_EQ(location.column, 1u);
  EXPECT_EQ(location.offset, start);
  EXPECT_EQ(location.length, document.text.size() - start);
  // The asterisks are blanked to spaces, which fold with the line feed and the runs of spaces into
  // single spaces.
  EXPECT_EQ(location.excerpt, "Some very long line.");
}

TEST(LocationOf, ExcerptKeepsEightyCharactersWhole) {
  const std::string eighty = "\u00E9" + std::string(78, 'a') + "\u00E9";  // 80 characters, 82 bytes
  const std::string eighty_one = eighty + "z";
  const parse::Document document = build(eighty + "\n\n" + eighty_one, "plain");
  EXPECT_EQ(location::location_of(document, 0, eighty.size()).excerpt, eighty);
  const std::size_t start = eighty.size() + 2;
  // Of 81 characters the first 38 and the last 38 stay around three full stops, 79 in all, and the
  // five in the middle go. Both halves are counted in characters, not bytes.
  EXPECT_EQ(location::location_of(document, start, document.text.size()).excerpt,
            "\u00E9" + std::string(37, 'a') + "..." + std::string(36, 'a') + "\u00E9z");
}

TEST(LocationOf, ShortExcerptsAreCollapsedOnlyWhereNeeded) {
  const std::string eighty(80, 'b');
  const parse::Document eighties = build(eighty + " " + eighty + "b", "plain");
  EXPECT_EQ(location::location_of(eighties, 0, 80).excerpt, eighty);
  EXPECT_EQ(location::location_of(eighties, 81, eighties.text.size()).excerpt,
            std::string(38, 'b') + "..." + std::string(38, 'b'));  // 81 characters are shortened

  const struct {
    std::string span;
    std::string excerpt;
  } cases[] = {
      {"one two three", "one two three"}, {"one  two", "one two"},   {" one two", "one two"},
      {"one two ", "one two"},            {"one\ttwo", "one two"},   {"one\u00A0two", "one two"},
      {"caf\u00E9 t\u00E9", "caf\u00E9 t\u00E9"},
  };
  for (const auto& c : cases) {
    // The two bytes of "x " put the span at offset 2. The letters on both sides would show up in
    // an excerpt that reached too far.
    const parse::Document document = build("x " + c.span + " y", "plain");
    EXPECT_EQ(location::location_of(document, 2, 2 + c.span.size()).excerpt, c.excerpt) << c.span;
  }
}

TEST(LocationOf, BlankedMarkupHasAnEmptyExcerpt) {
  const parse::Document document = build("# Heading\ntext");
  EXPECT_EQ(location::location_of(document, 0, 9).excerpt, "");
  EXPECT_EQ(location::location_of(document, 3, 3).excerpt, "");
}

TEST(LocationOf, SpansOutsideTheTextAreRejected) {
  const parse::Document document = build("caf\u00E9");
  // The text is 5 bytes long, with "é" at 3 and 4. The first span ends before it starts, and the
  // second ends one byte past the text.
  EXPECT_THROW(location::location_of(document, 2, 1), std::out_of_range);
  EXPECT_THROW(location::location_of(document, 0, 6), std::out_of_range);
  EXPECT_THROW(location::location_of(document, 0, 4), std::out_of_range);  // inside "é"
}

}  // namespace
