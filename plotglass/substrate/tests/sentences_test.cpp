/*
 * Checks how text is cut into sentences and how terminators are counted. Spans are half-open byte
 * ranges into the input, so a multi-byte character moves later offsets by its encoded length. The
 * counting function is tested twice: against fixed numbers, and against pattern_count, which
 * derives the same number from the shared sentence regex. The remaining tests cover the view and
 * string forms of the split, the plain cut at terminators, and the check on a word's last byte.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/unicode/white_space.hpp"
#include "plotglass/substrate/regex.hpp"
#include "plotglass/substrate/sentences.hpp"
#include "plotglass/substrate/text.hpp"

namespace {

namespace sentences = plotglass::substrate::sentences;
namespace text = plotglass::substrate::text;
using Spans = std::vector<sentences::SentenceSpan>;

TEST(SentenceSpans, BoundariesAsByteRanges) {
  // Surrounding white space belongs to no span, so blank input gives no spans at all. In the last
  // case "Start" and a space take 6 bytes, the no-break space 2 and the em space 3; "Hi." then
  // ends at 14, where the span stops before the trailing spaces.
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
      {"Hi.\fBye.", {{0, 3}, {4, 8}}},                 // a form feed, a page break, ends one
      {"Hi.\f\f \fBye.", {{0, 3}, {7, 11}}},           // and is skipped before the next
      {"Hi.\vBye.", {{0, 8}}},                         // a vertical tab is no boundary
      {"Hi\f.Bye.", {{0, 8}}},                         // nor a form feed before the period
      {"He said \"Dr. Who\" twice.", {{0, 24}}},  // the word before a period starts after a quote
      {"Start \u00A0\u2003Hi. \u2003", {{0, 14}}},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(sentences::sentence_spans(input), expected) << input;
}

TEST(CountTerminatorRuns, OutsideAbbreviationsAndNumbers) {
  // A run counts once however long it is: "Wait... What?!" has six terminator characters but gives
  // 2. Text without a terminator still counts as one sentence unless it is blank.
  const std::pair<const char*, std::size_t> cases[] = {
      {" \n\u00A0", 0},
      {"Hello", 1},
      {"Wait... What?!", 2},
      {"Mr. Smith arrived.", 1},
      {"It cost 3.50 today.", 1},
      {"See e.g. this", 1},
      {"He woke\u2026 then slept.", 2},
      {"One. Two! Three? Four", 3},
      {"mr. Smith arrived.", 2},  // abbreviations keep their case
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(sentences::count_terminator_runs(input), expected) << input;
}

// The count the sentence pattern itself gives: its terminator-run matches.
std::size_t pattern_count(std::string_view text) {
  // Trimming first makes blank text return 0 here, before the fallback to 1 below can apply.
  const std::string_view trimmed = common::unicode::trim_white_space(text);
  if (trimmed.empty()) return 0;
  std::size_t count = 0;
  // The pattern can also match without group 1, so only matches in which that group took part are
  // added.
  for (plotglass::substrate::regex::Matches matches(text::sentence_regex(), trimmed); matches.next();)
    count += matches.captures().took_part(1);
  // Text with words but no counted run, such as "Mr", is still one sentence.
  return count == 0 ? 1 : count;
}

TEST(CountTerminatorRuns, AgreesWithTheSentencePattern) {
  // These inputs put abbreviations inside or against other words, numbers beside periods,
  // non-ASCII digits, and terminators at the very start or end of the text.
  const char* tricky[] = {
      "HMr. x", "Mrs.. Go", "3.14. Then", "12.x 1.2.3 \u0661\u066B\u0662.\u0663 \u0663.\u0664", "e.g.. i.e U.S.A.",
      "Wait\u2026\u2026! Sure.?", "Capt.Maj.Blvd.", "a.m.p.m.", "9999999999999999.", "\u00e9t\u00e9. \u2026",
      ".", "Inc.", "Mr", "5.", ".5"};
  for (const char* text : tricky) EXPECT_EQ(sentences::count_terminator_runs(text), pattern_count(text)) << text;
  std::ifstream file(std::string(PROJECT_SOURCE_DIR) + "/corpus/novels/OliverTwist.txt");
  const std::string novel((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that can't be opened reads as an empty string, for which both counts would be 0 and
  // agree without testing anything.
  ASSERT_GT(novel.size(), 100000u);
  EXPECT_EQ(sentences::count_terminator_runs(novel), pattern_count(novel));
  // Cuts at fixed byte steps can fall inside a word, number or abbreviation, which tests the edges
  // of the text. The loop condition keeps each piece at its full 2000 bytes.
  for (std::size_t start = 0; start + 2000 < novel.size(); start += 99991) {
    const std::string_view piece = std::string_view(novel).substr(start, 2000);
    EXPECT_EQ(sentences::count_terminator_runs(piece), pattern_count(piece)) << start;
  }
}

TEST(SentenceViewsAndStrings, GiveTheSameTexts) {
  // The tab ends the first sentence, the "!" before a closing quote ends none, and the outer
  // spaces appear in no result.
  const char* input = "  Mr. Smith left.\tThen \"Run!\" she said... Wait?  ";
  const std::vector<std::string_view> views = sentences::sentence_views(input);
  const std::vector<std::string> owned = sentences::sentence_strings(input);
  ASSERT_EQ(views.size(), owned.size());
  for (std::size_t i = 0; i < views.size(); ++i) EXPECT_EQ(views[i], owned[i]);
  EXPECT_EQ(owned, (std::vector<std::string>{"Mr. Smith left.", "Then \"Run!\" she said...", "Wait?"}));
}

TEST(PiecesBetweenTerminators, CutAtEveryTerminatorWhateverFollows) {
  using Pieces = std::vector<std::string_view>;
  EXPECT_EQ(sentences::pieces_between_terminators(""), (Pieces{""}));
  // Abbreviations get no special treatment here, and each period cuts by itself: four periods give
  // five pieces, two of them empty between the dots.
  EXPECT_EQ(sentences::pieces_between_terminators("Mr. Smith left...now"), (Pieces{"Mr", " Smith left", "", "", "now"}));
  EXPECT_EQ(sentences::pieces_between_terminators("Why? Go!"), (Pieces{"Why", " Go", ""}));
}

TEST(EndsWithTerminator, LooksAtTheLastByteOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"end.", true}, {"Why?!", true}, {"said,", false}, {"\"Go!\"", false}, {"", false}, {"wait\u2026", false}};
  for (const auto& [word, expected] : cases) EXPECT_EQ(sentences::ends_with_terminator(word), expected) << word;
}

}  // namespace
