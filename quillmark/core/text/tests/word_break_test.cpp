/*
 * Runs WordBoundaries over the break cases of the Unicode test file and over parts of a short
 * string. Each line of the file is parsed into a text and its expected byte offsets, which are
 * compared with the offsets collected from the walk. The file must be installed on the machine, or
 * the test fails.
 */
#include "quillmark/core/text/word_break.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "common/unicode/utf8.hpp"

namespace quillmark::core::text {
namespace {

std::vector<std::size_t> boundaries_of(std::string_view text, std::size_t start, std::size_t end) {
  // The walk does not report the range's start, so it is put in first; an empty range therefore
  // gives just that one offset.
  std::vector<std::size_t> found{start};
  WordBoundaries boundaries(text, start, end);
  for (std::size_t boundary; boundaries.next(boundary);) found.push_back(boundary);
  return found;
}

// One line of the Unicode test file: the text and the offsets where it breaks.
struct Case {
  std::string text;
  std::vector<std::size_t> breaks;
};

// Returns false for a line with no fields before the '#'. For "÷ 0061 × 0062 ÷" the text becomes
// "ab" and the breaks 0 and 2, as each ÷ records the bytes appended so far.
bool parse_case(const std::string& line, Case& out) {
  const std::string body = line.substr(0, line.find('#'));
  std::istringstream fields(body);
  std::string field;
  out = {};
  bool any = false;
  while (fields >> field) {
    any = true;
    if (field == "\xC3\xB7") {  // ÷
      out.breaks.push_back(out.text.size());
    } else if (field != "\xC3\x97") {  // ×
      common::utf8::append(out.text, static_cast<char32_t>(std::stoul(field, nullptr, 16)));
    }
  }
  return any;
}

TEST(WordBoundaries, PassesEveryLineOfTheUnicodeTestFile) {
  std::ifstream file("/usr/share/unicode/auxiliary/WordBreakTest.txt");
  ASSERT_TRUE(file) << "WordBreakTest.txt is missing (Debian package unicode-data)";
  std::string line;
  std::size_t line_number = 0;
  std::size_t cases = 0;
  while (std::getline(file, line)) {
    ++line_number;
    Case test_case;
    if (!parse_case(line, test_case)) continue;
    ++cases;
    EXPECT_EQ(boundaries_of(test_case.text, 0, test_case.text.size()), test_case.breaks)
        << "line " << line_number << ": " << line;
  }
  // Without this, a file that yields no cases would pass.
  EXPECT_GT(cases, 1000u);
}

TEST(WordBoundaries, TreatsTheRangeEndsAsTheTextEnds) {
  // "ab.cd": within [0, 3) nothing follows the full stop, so it stands alone;
  // within [1, 5) the word starts at "b".
  const std::string text = "ab.cd";
  EXPECT_EQ(boundaries_of(text, 0, 3), (std::vector<std::size_t>{0, 2, 3}));
  EXPECT_EQ(boundaries_of(text, 1, 5), (std::vector<std::size_t>{1, 5}));
  EXPECT_EQ(boundaries_of(text, 2, 2), (std::vector<std::size_t>{2}));
}

}  // namespace
}  // namespace quillmark::core::text
