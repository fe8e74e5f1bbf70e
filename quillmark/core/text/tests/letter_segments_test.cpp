#include "quillmark/core/text/letter_segments.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/text/word_break.hpp"

namespace quillmark::core::text {
namespace {

using Ranges = std::vector<std::pair<std::size_t, std::size_t>>;

Ranges segments_of(std::string_view text) {
  std::vector<Range> found;
  letter_segments(text, 0, text.size(), found);
  Ranges ranges;
  for (const Range& range : found) ranges.emplace_back(range.start, range.end);
  return ranges;
}

// The plain reading: every segment of the general walk that holds a letter.
Ranges reference_segments(std::string_view text) {
  Ranges ranges;
  WordBoundaries boundaries(text, 0, text.size());
  for (std::size_t from = 0, to; boundaries.next(to); from = to) {
    for (const auto [offset, cp, length] : common::utf8::chars(text.substr(from, to - from))) {
      if (common::unicode::is_alphabetic(cp)) {
        ranges.emplace_back(from, to);
        break;
      }
    }
  }
  return ranges;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

TEST(LetterSegments, MatchesTheGeneralWalkOnRandomText) {
  // Characters of every class the rules treat apart, ASCII and not.
  const std::vector<std::string> alphabet = {
      "a", "Z", "0", "_", ".", ":", ",", ";", "'", "\"", "-", " ", "\r", "\n", "\t", "!",
      "\u00E9",      // letter
      "\u2019",      // mid-word apostrophe
      "\u0301",      // extender
      "\u093E",      // alphabetic extender
      "\u00AD",      // format
      "\u200D",      // zero-width joiner
      "\U0001F469",  // pictograph
      "\U0001F1E6",  // regional indicator
      "\u30AB",      // katakana
      "\u05D0",      // Hebrew letter
      "\u65E5",      // ideograph
      "\u3000",      // ideographic space
      "\u2029",      // paragraph separator
  };
  // Spaces carry extenders, so a run of them can hold a letter.
  for (const char* text : {"   \u093E x", "a  \u093E", "\t \u0301a", "a \u200D\U0001F469 b"})
    ASSERT_EQ(segments_of(text), reference_segments(text)) << '"' << text << '"';
  std::mt19937 random(29);
  std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
  std::uniform_int_distribution<std::size_t> ascii_only(0, 15);
  for (int round = 0; round < 200000; ++round) {
    // Every third text is pure ASCII, the others mostly ASCII.
    std::string text;
    const std::size_t length = 1 + round % 23;
    for (std::size_t i = 0; i < length; ++i)
      text += alphabet[round % 3 == 0 ? ascii_only(random) : pick(random) % 3 ? ascii_only(random) : pick(random)];
    ASSERT_EQ(segments_of(text), reference_segments(text)) << '"' << text << '"';
  }
}

TEST(LetterSegments, MatchesTheGeneralWalkOnTheUnicodeTestTexts) {
  std::ifstream file("/usr/share/unicode/auxiliary/WordBreakTest.txt");
  ASSERT_TRUE(file);
  for (std::string line; std::getline(file, line);) {
    std::string text;
    std::istringstream fields(line.substr(0, line.find('#')));
    for (std::string field; fields >> field;)
      if (field != "\xC3\xB7" && field != "\xC3\x97")
        common::utf8::append(text, static_cast<char32_t>(std::stoul(field, nullptr, 16)));
    // Between ASCII words, so that both routes meet at its edges.
    text = "ab. " + text + " cd'ef";
    ASSERT_EQ(segments_of(text), reference_segments(text)) << line;
  }
}

TEST(LetterSegments, MatchesTheGeneralWalkOnTheCorpus) {
  for (const char* folder : {"/corpus/novels", "/corpus/fountain"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PROJECT_SOURCE_DIR) + folder)) {
      const std::string text = read_file(entry.path());
      EXPECT_EQ(segments_of(text), reference_segments(text)) << entry.path();
    }
  }
}

}  // namespace
}  // namespace quillmark::core::text
