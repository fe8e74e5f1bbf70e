/*
 * Checks how the first time expression is found in a text and how documents become timeline
 * entries. The main safeguard compares first_time_hint with a plain search by the same pattern,
 * over handmade texts and the paragraphs of the novel corpus, so a faster search must not change a
 * result. Further tests cover non-ASCII spaces and digits, very long runs of spaces, and entry
 * order.
 */
#include "plotglass/continuity/timeline.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "common/unicode/white_space.hpp"

namespace {

namespace timeline = plotglass::continuity::timeline;

TEST(Timeline, PatternIsTheWholeVerbosePattern) {
  // The length together with both ends reveals a pattern that was cut short or edited by accident.
  EXPECT_EQ(timeline::temporal_pattern.size(), 964u);
  EXPECT_TRUE(timeline::temporal_pattern.starts_with("(?ix)\n"));
  EXPECT_TRUE(timeline::temporal_pattern.ends_with(R"(\b\d{4}\b)"));
}

TEST(Timeline, HintsWithUnicodeWhiteSpaceAndDigits) {
  // A no-break space and an ideographic space are White_Space; Arabic-Indic
  // digits are decimal digits.
  EXPECT_EQ(timeline::first_time_hint("June\u00A0\u3000"
                                      "4"),
            std::optional<std::string>("June 4"));
  EXPECT_EQ(timeline::first_time_hint("in \u0661\u0668\u0665\u0660"),
            std::optional<std::string>("\u0661\u0668\u0665\u0660"));
  // Word boundaries rule out both candidates: "June" runs on into "bug", and five digits are no
  // four-digit year.
  EXPECT_EQ(timeline::first_time_hint("Junebug 12345"), std::nullopt);
}

// The hint as a plain leftmost search of the whole text finds it.
std::optional<std::string> leftmost_hint(std::string_view text) {
  // The match bounds are byte offsets into the text. White space is collapsed as in
  // first_time_hint, so the two results can be compared directly.
  const auto match = timeline::temporal_re().find(text);
  if (!match) return std::nullopt;
  return common::unicode::collapse_white_space(text.substr(match->start, match->end - match->start));
}

TEST(Timeline, HintsAreThoseOfAPlainLeftmostSearch) {
  // These put non-ASCII letters, digits and spaces, and word characters such as an underscore,
  // right beside possible hints, where a search that skips ahead could part from the full one.
  std::vector<std::string> texts{"she may come on 3 May 1999",
                                 "\u017Funday, then \u017Fept",
                                 "March\u00E9 or \u00E9 12:30",
                                 "x10:30 then 9:05",
                                 "_may 5",
                                 "\u0661\u0668\u0665\u0660",
                                 "at \u0663:\u0663\u0660",
                                 "18\u06650 ended",
                                 "MAY\u00A05th"};
  const std::filesystem::path novels = std::filesystem::path(PROJECT_SOURCE_DIR) / "corpus" / "novels";
  for (const auto& file : std::filesystem::directory_iterator(novels)) {
    std::ifstream in(file.path());
    const std::string novel{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Paragraphs, most of them without any time expression.
    for (std::size_t start = 0; start < novel.size();) {
      // The last paragraph has no blank line after it, so npos is cut to the size; start then
      // passes the end and stops the loop. For "a\n\nb" the pieces are 0 to 1 and 3 to 4.
      const std::size_t end = std::min(novel.find("\n\n", start), novel.size());
      texts.push_back(novel.substr(start, end - start));
      start = end + 2;
    }
  }
  // Makes sure the corpus was really read; with the handmade texts alone the comparison would show
  // little.
  ASSERT_GT(texts.size(), 5000u);
  std::size_t hints = 0;
  for (const std::string& text : texts) {
    const auto hint = timeline::first_time_hint(text);
    ASSERT_EQ(hint, leftmost_hint(text)) << text;
    hints += hint.has_value();
  }
  // Guards against a comparison that holds merely because both searches find nothing.
  EXPECT_GT(hints, 100u);
}

TEST(Timeline, ALongWhiteSpaceRunGivesTheHintOfAShortOne) {
  // A search that rescanned the run from each of its positions would need about 8 trillion steps,
  // so this also keeps the cost of long runs in view.
  const std::string long_run(4'000'000, ' ');
  // Each {} stands for the run of spaces. "March" is a hint by itself but "May" is not, so in
  // "May{}x 9:30" the search must go on past the run to the clock time.
  const std::pair<std::string_view, std::optional<std::string>> cases[] = {
      {"March{}x", "March"},         {"March{}12", "March 12"}, {"March{}12,{}1847", "March 12, 1847"},
      {"May{}x 9:30", "9:30"},       {"may{}5th", "may 5th"},   {"x{}1847", "1847"},
      {"March\n\t{}1847", "March 1847"},
  };
  for (const auto& [shape, hint] : cases) {
    for (const std::string_view run : {std::string_view(" "), std::string_view(long_run)}) {
      std::string text;
      for (std::size_t i = 0; i < shape.size(); ++i) {
        // compare cuts its count at the end of the shape, so looking at two characters from the
        // last one is fine. The extra step skips the closing brace.
        if (shape.compare(i, 2, "{}") == 0) {
          text += run;
          ++i;
        } else {
          text.push_back(shape[i]);
        }
      }
      EXPECT_EQ(timeline::first_time_hint(text), hint) << shape << " with " << run.size() << " spaces";
    }
  }
}

TEST(Timeline, EntriesKeepInputOrderAndDuplicateIds) {
  // Entries are not merged by id, and a document without a hint still gets its entry and its place
  // in the order.
  const auto entries = timeline::build_timeline({{"a", "On Monday"}, {"a", "nothing"}});
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].order, 0u);
  EXPECT_EQ(entries[0].time_hint, std::optional<std::string>("Monday"));
  EXPECT_EQ(entries[1].document_id, "a");
  EXPECT_EQ(entries[1].order, 1u);
  EXPECT_EQ(entries[1].time_hint, std::nullopt);
}

}  // namespace
