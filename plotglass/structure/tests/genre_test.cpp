/*
 * Covers the path from a label or a text's measures to a Genre, and from a Genre to findings about
 * those measures. Labels are matched against a fixed list, while detection adds up keyword hits
 * and measure brackets and falls back to General when the best score is low. The genre's profile
 * supplies the ranges that evaluate_against_genre compares with. Finding messages are compared
 * word for word, so rounding and number format are checked as well.
 */
#include "plotglass/structure/genre.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "plotglass/structure/sentence_embedding.hpp"

namespace {

using namespace plotglass::structure::genre;
using Themes = std::vector<std::string>;
using Curve = std::vector<double>;

TEST(GenreFromLabel, TrimsAndLowercasesButKeepsTheListExact) {
  // Trimming takes in the no-break space and the line feed, but the rest has to equal a listed
  // spelling. "childrens book" is listed while "children's book" is not, and a curly apostrophe is
  // not treated as a straight one.
  const std::vector<std::pair<std::string, std::optional<Genre>>> cases = {
      {"  Sci-Fi ", Genre::SciFi},
      {"\u00a0science fiction\n", Genre::SciFi},
      {"YA", Genre::YoungAdult},
      {"Children's", Genre::ChildrensBook},
      {"childrens book", Genre::ChildrensBook},
      {"children's book", std::nullopt},
      {"Children\u2019s", std::nullopt},
      {"HISTORICAL FICTION", Genre::HistoricalFiction},
      {"detective", Genre::Mystery},
      {"suspense", Genre::Thriller},
      {"drama", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [label, genre] : cases) EXPECT_EQ(genre_from_label(label), genre) << label;
}

TEST(CountThemeMatches, KeywordsArePrefixesAtWordStartsAndEachThemeCountsOnce) {
  // The keyword "AI" in capitals matches "airship", and "kill" matches "Kill", so case is ignored
  // on both sides.
  const std::vector<std::string_view> keywords = {"murder", "AI", "kill"};
  EXPECT_EQ(count_theme_matches({"murderous plot"}, keywords), 1u);
  EXPECT_EQ(count_theme_matches({"airship"}, keywords), 1u);
  EXPECT_EQ(count_theme_matches({"murder and killing"}, keywords), 1u);
  EXPECT_EQ(count_theme_matches({"remurder", "skill", "chair"}, keywords), 0u);
  // A hyphen starts a new word, so "x-murder" counts although "remurder" does not. The result is
  // the number of matching themes, here two of three.
  EXPECT_EQ(count_theme_matches({"Kill", "x-murder", "quiet"}, keywords), 2u);
}

TEST(DetectGenre, ScoresBracketsAndBreaksTiesTowardsTheLaterCandidate) {
  struct Case {
    Themes themes;
    Curve tension;
    double dialogue_ratio;
    double fkgl;
    Genre expected;
  };
  // Brackets on tension, dialogue ratio and reading grade can add points to several candidates at
  // once, so each row fixes a whole set of totals. The tie rule makes the order of the candidates
  // part of the result.
  const std::vector<Case> cases = {
      // YoungAdult 4.5 beats ChildrensBook 4 and Romance 3.
      {{}, {}, 0.5, 6, Genre::YoungAdult},
      // Literary 6.5.
      {{}, {0.5}, 0.2, 12, Genre::Literary},
      // Thriller, Horror and Literary tie at 3: the last of them wins.
      {{}, {0.0, 1.0}, 0.5, 12, Genre::Literary},
      // One thriller and one horror hit: Thriller 5, Horror 5.
      {{"dark murder"}, {0.0, 1.0}, 0.5, 11, Genre::Horror},
      // Best score 2.5 stays below 3.
      {{}, {0.0, 0.74}, 0.33, 9, Genre::General},
      // Romance keywords outweigh everything else.
      {{"love", "a kiss", "heartbreak"}, {0.5, 0.5}, 0.2, 12, Genre::Romance},
      // NaN measures earn no bracket.
      {{}, {}, NAN, NAN, Genre::General},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(detect_genre(c.themes, c.tension, c.dialogue_ratio, c.fkgl), c.expected)
        << genre_name(c.expected) << " d=" << c.dialogue_ratio << " g=" << c.fkgl;
    // The text contains "dark", "murder" and "kiss", yet the answer must equal that of the plain
    // detector: the words of the text itself earn no points here.
    EXPECT_EQ(
        detect_genre_smart("A dark and stormy murder, with a kiss.", c.themes, c.tension, c.dialogue_ratio, c.fkgl),
        c.expected);
  }
  // The embedding route gives no genre even for an obvious thriller text, which fits the smart
  // detector agreeing with the scored one above.
  EXPECT_EQ(detect_genre_by_embedding("thriller with high stakes"), std::nullopt);
}

TEST(FirstNWords, EndsJustBeforeTheNthWhiteSpaceCharacter) {
  using plotglass::structure::sentence_embedding::first_n_words;
  EXPECT_EQ(first_n_words("one two three", 2), "one two");
  // White-space characters are counted, not words. The second one is the fifth character, so the
  // cut keeps "one" and the first space.
  EXPECT_EQ(first_n_words("one  two", 2), "one ");
  EXPECT_EQ(first_n_words("one\u00a0two three", 1), "one");
  EXPECT_EQ(first_n_words("one two", 5), "one two");
  EXPECT_EQ(first_n_words(" lead", 1), "");
  EXPECT_EQ(first_n_words("", 500), "");
}

TEST(GenreProfile, ReadsEveryColumnOfTheTable) {
  const GenreProfile thriller = get_genre_profile(Genre::Thriller);
  EXPECT_EQ(thriller.genre, Genre::Thriller);
  EXPECT_EQ(thriller.name, "Thriller");
  EXPECT_EQ(thriller.target_fkgl_max, 10.0);
  EXPECT_EQ(thriller.tonal_whiplash_tolerance, 2u);
  EXPECT_FALSE(thriller.accepts_nonlinear);
  EXPECT_EQ(thriller.expected_scenes_per_80k, (std::pair<std::uint32_t, std::uint32_t>{50, 80}));
  EXPECT_EQ(thriller.expected_attribution_rate, (std::pair<double, double>{0.5, 0.85}));
  const GenreProfile general = get_genre_profile(Genre::General);
  EXPECT_EQ(general.name, "General Fiction");
  EXPECT_EQ(general.expected_tension_arc, "varied");
  EXPECT_EQ(general.climax_position_range, (std::pair<double, double>{0.75, 0.95}));
  EXPECT_EQ(general.exposition_tolerance, 0.12);
  EXPECT_EQ(get_genre_profile(Genre::ChildrensBook).name, "Children's Book");
}

// Every measure inside the Thriller expectation.
constexpr double ok_fkgl = 7, ok_velocity = 15, ok_ratio = 0.3, ok_variance = 0.6;
// Inside the Thriller range of 70K-100K. With the ok values in place, changing a single argument
// yields a finding for that metric alone.
constexpr std::uint32_t ok_words = 80000;

TEST(EvaluateAgainstGenre, ReportsEachCheckWithItsSeverityAndMessage) {
  const auto findings = evaluate_against_genre(Genre::Thriller, 0, ok_words, 12, ok_velocity, ok_ratio, ok_variance);
  ASSERT_EQ(findings.size(), 1u);
  EXPECT_EQ(findings[0].metric, "fkgl");
  EXPECT_EQ(findings[0].severity, "warning");
  EXPECT_EQ(findings[0].expected_min, 5.0);
  EXPECT_EQ(findings[0].expected_max, 10.0);
  EXPECT_EQ(findings[0].message,
            "Readability (FKGL 12.0) is above typical Thriller range (5-10); prose may be too dense for the genre.");

  // Six measures miss at once, which fixes the order of the findings that the loop below relies
  // on. FKGL 1 misses the minimum 5 by 4/5 and is a concern; a dialogue ratio of 0.125 misses 0.25
  // by exactly half and stays a warning.
  const auto all = evaluate_against_genre(Genre::Thriller, 5, 0, 1, 40, 0.125, 0.1);
  ASSERT_EQ(all.size(), 6u);
  struct Expected {
    std::string metric;
    std::string severity;
    std::string message;
  };
  const std::vector<Expected> expected = {
      {"fkgl", "concern",
       "Readability (FKGL 1.0) is below typical Thriller range (5-10); prose may be too simple for the genre."},
      {"velocity", "concern", "Pacing velocity (40.0) is faster than typical for Thriller; scenes may feel rushed."},
      // 12.5% is half-way: the even neighbour; a deviation of exactly 0.5 is not above it.
      {"dialogue_ratio", "warning",
       "Dialogue ratio (12%) is below Thriller expectations (25%-50%); consider adding more dialogue."},
      {"tension_variance", "concern",
       "Tension variance (0.10) is low for Thriller; the narrative may lack dynamic range."},
      {"tonal_whiplash", "concern",
       "5 tonal shifts detected (tolerance for Thriller is 2); abrupt tone changes may disorient readers."},
      {"word_count", "concern", "Word count (0) is below typical Thriller range (70K-100K)."},
  };
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(all[i].metric, expected[i].metric);
    EXPECT_EQ(all[i].severity, expected[i].severity) << all[i].metric;
    EXPECT_EQ(all[i].message, expected[i].message);
  }
  EXPECT_EQ(all[3].expected_max, 1.0);
  EXPECT_EQ(all[4].value, 5.0);

  // A long literary text: 200000 words exceed 120K but stay under twice that, hence the warning.
  // The reading grade and the variance pass, which leaves three findings.
  const auto slow = evaluate_against_genre(Genre::Literary, 0, 200000, 8, 13, 0.5, 0.3);
  ASSERT_EQ(slow.size(), 3u);
  EXPECT_EQ(slow[0].message, "Pacing velocity (13.0) is slower than typical for Literary Fiction; scenes may drag.");
  EXPECT_EQ(slow[0].severity, "info");
  EXPECT_EQ(slow[1].message,
            "Dialogue ratio (50%) is above Literary Fiction expectations (15%-45%); narrative may be dialogue-heavy.");
  EXPECT_EQ(slow[2].message, "Word count (200000) is above typical Literary Fiction range (60K-120K).");
  EXPECT_EQ(slow[2].severity, "warning");
}

TEST(EvaluateAgainstGenre, BoundsAreInsideAndNaNMeasuresPass) {
  EXPECT_TRUE(evaluate_against_genre(Genre::Thriller, 2, 100000, 10, 20, 0.5, 0.5).empty());
  EXPECT_TRUE(evaluate_against_genre(Genre::Thriller, 0, 70000, 5, 10, 0.25, 0.5).empty());
  // An ordering comparison with NaN is false, so such a measure is neither below nor above its
  // range and gives no finding.
  EXPECT_TRUE(evaluate_against_genre(Genre::Thriller, 0, ok_words, NAN, NAN, NAN, NAN).empty());
  // Twice the upper bound is still a warning; more is a concern.
  EXPECT_EQ(evaluate_against_genre(Genre::Thriller, 0, 200000, ok_fkgl, ok_velocity, ok_ratio, ok_variance)[0].severity,
            "warning");
  EXPECT_EQ(evaluate_against_genre(Genre::Thriller, 0, 200001, ok_fkgl, ok_velocity, ok_ratio, ok_variance)[0].severity,
            "concern");
  // A variance at half the minimum is a warning, below it a concern.
  EXPECT_EQ(evaluate_against_genre(Genre::Thriller, 0, ok_words, ok_fkgl, ok_velocity, ok_ratio, 0.25)[0].severity,
            "warning");
}

TEST(EvaluateAgainstGenre, TonalShiftsAgainstTheTolerance) {
  // One shift is tolerated here, two give a warning and three a concern. The largest 32-bit count
  // has to stay a concern, so arithmetic that wrapped round would show up.
  const std::vector<std::pair<std::uint32_t, std::optional<std::string>>> cases = {
      {1, std::nullopt}, {2, "warning"}, {3, "concern"}, {4294967295u, "concern"}};
  for (const auto& [shifts, severity] : cases) {
    const auto findings = evaluate_against_genre(Genre::ChildrensBook, shifts, 30000, 3, 10, 0.5, 0.5);
    if (!severity) {
      EXPECT_TRUE(findings.empty()) << shifts;
      continue;
    }
    ASSERT_EQ(findings.size(), 1u) << shifts;
    EXPECT_EQ(findings[0].metric, "tonal_whiplash");
    EXPECT_EQ(findings[0].severity, *severity) << shifts;
  }
}

}  // namespace
