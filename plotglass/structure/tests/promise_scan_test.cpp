// The described objects and narrator questions as the plain regex searches
// they replace find them, on tricky texts and on the corpus novels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "common/unicode/white_space.hpp"
#include "plotglass/structure/promise_extraction.hpp"
#include "plotglass/substrate/regex.hpp"
#include "plotglass/substrate/white_space_words.hpp"

namespace {

namespace regex = plotglass::substrate::regex;
using namespace plotglass::structure::promise_payoff;
namespace white_space_words = plotglass::substrate::white_space_words;

// The reference for detailed_objects. It gathers the matches of one pattern for the whole text and
// then those of the other, so all described phrases come before all studied ones. A phrase found
// by both is listed twice, and nothing is sorted or merged.
std::vector<std::string> searched_objects(std::string_view text) {
  // Group 1 is "the" and one to four words, so "The a b c d e, which" finds no phrase: the comma
  // comes one word too late. What follows must be a which, that or whose clause that runs at least
  // 20 characters to its first period, or 20 characters between em dashes.
  static const regex::Regex described = regex::Regex::compile(
      R"((?i)\b(the\s+(?:\w+\s+){0,3}\w+)\s*(?:,\s*(?:which|that|whose)[^.]{20,}[.]|—[^—]{20,}—))");
  static const regex::Regex studied = regex::Regex::compile(
      R"((?i)(?:noticed|studied|examined|fixated on|couldn't (?:stop|help) (?:looking at|staring at)))"
      R"(\s+(the\s+\w+(?:\s+\w+){0,2}))");
  std::vector<std::string> phrases;
  for (regex::Matches match(described, text); match.next();) {
    // The 15 words are counted over the whole match, phrase and description together, though only
    // the phrase is kept. "the lamp, which had exactly twenty c." fits the pattern but has 7
    // words, so it is dropped.
    if (white_space_words::count(match.captures().str(0)) >= 15) phrases.emplace_back(match.captures().str(1));
  }
  for (regex::Matches match(studied, text); match.next();) phrases.emplace_back(match.captures().str(1));
  return phrases;
}

std::vector<std::string> searched_questions(std::string_view text) {
  // The class excludes double quotes but not question marks, and the run is greedy, so
  // neighbouring questions come out as one. "Was it? Who could have done this? Nobody?" is a
  // single entry, ended by the quote after it.
  static const regex::Regex question = regex::Regex::compile(R"(([^""\x{201C}\x{201D}]{10,}\?))");
  std::vector<std::string> questions;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Only a carriage return before a newline belongs to the line ending. One inside a line is
    // ordinary text and does not split it.
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    line = common::unicode::trim_white_space(line);
    // An opening quote rules out the whole line, even the narration after the closing quote.
    const bool quoted = line.starts_with("\"") || line.starts_with("\u201C") || line.starts_with("\u2018");
    if (!quoted) {
      for (regex::Matches match(question, line); match.next();) {
        const std::string_view found = common::unicode::trim_white_space(match.captures().str(1));
        if (white_space_words::count(found) >= 5) questions.emplace_back(found);
      }
    }
    // Without this break the last line would repeat forever: npos + 1 wraps to 0, so remove_prefix
    // would take nothing away.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return questions;
}

// Whole vectors are compared, so order and repeats must agree as well as the phrases themselves.
void expect_as_searched(std::string_view text) {
  EXPECT_EQ(detailed_objects(text), searched_objects(text)) << text;
  EXPECT_EQ(narrator_questions(text), searched_questions(text)) << text;
}

TEST(PromiseScans, TrickyTextsAsSearched) {
  const std::string_view texts[] = {
      "The old lamp, which had been polished every single day for many years by hand.",
      "the lamp, which is short. The long old brass lamp, which had been polished every single day for years.",
      "The a b c d e, which had been polished every single day for many long years by hand, was gone.",
      "the the old lamp, which had shone on every one of the long nights of the war with no end at all.",
      "The sword \u2014 an heirloom carried by her family through three very long wars \u2014 close.",
      "The sword \u2014 too short \u2014 and the axe \u2014 an heirloom carried through three very long wars of old "
      "\u2014 and more words to count here.",
      "THE LAMP , WHOSE light had been polished every single day for many years by hand and more.",
      "The lamp,\n which had been polished\n every single day for many years by hand and then more.",
      "the lamp, which had \u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9"
      "\u00E9\u00E9\u00E9\u00E9\u00E9. one two three four five six seven eight nine ten eleven.",
      "the lamp, which had 19 characters.",
      "the lamp, which had exactly twenty c. a b c d e f g h i j k l m n o p.",
      "the lamp, which never ends and never stops, the cat, which also never ends",
      "theme, which had been polished every single day for many years by hand and more words.",
      "Was it? Who could have done this? Nobody? \u201CWho?\u201D And why was it here at all?",
      "Who was it\u201D who could have done this, and why?",
      "aaaaaaaaa? bbbbbbbbbbb? \"x\" c?",
      "\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9\u00E9? one two three four five?",
      "What was it?\rAnd who had brought it here to the house?\r",
      "? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ? ?",
      "\u201CQuoted start?\u201D but then what was it all about, and why now?",
  };
  for (const std::string_view text : texts) expect_as_searched(text);
}

// Compares both scans with their references on real prose. The first difference ends the test, so
// one fault does not repeat for every later piece.
TEST(PromiseScans, NovelsAsSearched) {
  const std::filesystem::path novels = std::filesystem::path(PROJECT_SOURCE_DIR) / "corpus" / "novels";
  std::size_t objects = 0;
  std::size_t questions = 0;
  for (const auto& file : std::filesystem::directory_iterator(novels)) {
    std::ifstream in(file.path());
    const std::string novel{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Chapter-sized pieces, cut at blank lines.
    for (std::size_t start = 0; start < novel.size();) {
      // A piece ends at the first blank line at least 20000 bytes after its start. When there is
      // none, npos is cut down to the size and the rest of the novel is the last piece.
      const std::size_t end = std::min(novel.find("\n\n", start + 20000), novel.size());
      const std::string_view piece = std::string_view(novel).substr(start, end - start);
      const auto found = detailed_objects(piece);
      ASSERT_EQ(found, searched_objects(piece));
      const auto asked = narrator_questions(piece);
      ASSERT_EQ(asked, searched_questions(piece));
      objects += found.size();
      questions += asked.size();
      start = end;
    }
  }
  // Two empty results also compare equal, so these totals make sure that the corpus really
  // exercised both scans.
  EXPECT_GT(objects, 100u);
  EXPECT_GT(questions, 100u);
}

}  // namespace
