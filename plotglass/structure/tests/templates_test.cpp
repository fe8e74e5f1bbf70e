/*
 * Pins the built-in story structure templates and the reports that score a tension curve against
 * them. Lookup and validation both answer a variant, which the two helpers unwrap for names known
 * to exist. Templates with beats are scored by finding the best scene for each beat, while
 * nonlinear has no beats and is scored from the curve itself. Each report also suggests a
 * template, so several tests check the score and the suggestion together.
 */
#include "plotglass/structure/templates.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

namespace {

using namespace plotglass::structure::templates;
using Strings = std::vector<std::string>;
using Curve = std::vector<double>;

// std::get throws when the variant holds an Error, so a misspelt name here fails the test instead
// of giving an empty template.
StructureTemplate named(std::string_view name) { return std::get<StructureTemplate>(get_structure_template(name)); }

StructureReport validate(std::string_view name, const Curve& tension, const Strings& labels = {}) {
  return std::get<StructureReport>(validate_structure(name, tension, labels));
}

TEST(StructureTemplates, FiveTemplatesInTheirOrder) {
  EXPECT_EQ(list_templates(), (Strings{"three_act", "heros_journey", "save_the_cat", "kishotenketsu", "nonlinear"}));
  const std::vector<StructureTemplate> templates = all_templates();
  // An assertion, because the lines below index into the list.
  ASSERT_EQ(templates.size(), 5u);
  EXPECT_EQ(templates[0].beats.size(), 7u);
  EXPECT_EQ(templates[1].beats.size(), 12u);
  EXPECT_EQ(templates[2].beats.size(), 15u);
  EXPECT_EQ(templates[3].beats.size(), 4u);
  const StructureBeat& resolution = templates[0].beats.back();
  EXPECT_EQ(resolution.name, "Resolution");
  EXPECT_EQ(resolution.target_pct, 0.95);
  EXPECT_FALSE(resolution.required);
  EXPECT_EQ(resolution.description, "Aftermath and new normal");
  EXPECT_EQ(templates[2].beats[6].name, "B Story");
  EXPECT_EQ(templates[2].beats[6].description, "B Story");

  const StructureTemplate nonlinear = named("nonlinear");
  EXPECT_TRUE(nonlinear.beats.empty());
  EXPECT_EQ(nonlinear.flexibility, 1.0);
}

TEST(StructureTemplates, NamesAreExactAndCaseSensitive) {
  for (const char* name : {"Three_Act", "three_act ", ""}) {
    const auto found = get_structure_template(name);
    ASSERT_TRUE(std::holds_alternative<plotglass::substrate::error::Error>(found)) << name;
    // The name is quoted back exactly, trailing space included, so the message for "three_act "
    // shows why it did not match.
    EXPECT_EQ(
        plotglass::substrate::error::to_string(std::get<plotglass::substrate::error::Error>(found)),
        "invalid input: Unknown template: '" + std::string(name) + "'. Use list_templates() for available names.");
  }
  EXPECT_TRUE(std::holds_alternative<plotglass::substrate::error::Error>(validate_structure("Nonlinear", {0.5}, {})));
}

// With no scenes every beat is still listed, at confidence 0 and position 0, and counts as
// missing. All templates then tie at 0, which leaves the first one as the suggestion.
TEST(ScoreTemplate, NoScenesMissEveryBeat) {
  const StructureReport report = validate("save_the_cat", {});
  EXPECT_EQ(report.health_pct, 0.0);
  EXPECT_TRUE(report.matched_beats.empty());
  EXPECT_EQ(report.missing_beats.size(), 15u);
  for (const BeatMatch& beat : report.beat_details) {
    EXPECT_EQ(beat.confidence, 0.0);
    EXPECT_EQ(beat.actual_pct, 0.0);
  }
  EXPECT_EQ(report.suggested_template, "three_act");
  EXPECT_EQ(validate("nonlinear", {}).health_pct, 0.0);
}

TEST(ScoreTemplate, OneSceneMatchesOnlyTheOpeningBeats) {
  const StructureReport kishotenketsu = validate("kishotenketsu", {0.5});
  EXPECT_DOUBLE_EQ(kishotenketsu.health_pct, 15.0);
  EXPECT_EQ(kishotenketsu.matched_beats, (Strings{"Ki (Introduction)"}));
  EXPECT_DOUBLE_EQ(kishotenketsu.beat_details[0].confidence, 0.6);
  EXPECT_NEAR(validate("three_act", {0.5}).health_pct, 9.23, 0.005);
  EXPECT_EQ(validate("nonlinear", {0.5}).health_pct, 0.5);
  EXPECT_EQ(kishotenketsu.suggested_template, "kishotenketsu");
}

TEST(ScoreTemplate, PicksTheBestSceneForEachBeat) {
  const StructureReport report = validate("kishotenketsu", {0.2, 0.4, 0.9, 0.3});
  // Only matched beats add to the health: (0.54 + 0.3717 + 0.3883) / 4 = 0.325. The last beat's
  // 0.2217 is left out.
  EXPECT_DOUBLE_EQ(report.health_pct, 32.5);
  struct Expected {
    double confidence;
    double actual_pct;
    bool matched;
  };
  // Positions are the scene index over the last index, so the third of four scenes is at 2/3. The
  // last two beats both choose it: a scene may serve more than one beat.
  const std::vector<Expected> expected = {
      {0.54, 0.0, true}, {0.3717, 1.0 / 3, true}, {0.3883, 2.0 / 3, true}, {0.2217, 2.0 / 3, false}};
  ASSERT_EQ(report.beat_details.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(report.beat_details[i].confidence, expected[i].confidence, 5e-5) << i;
    EXPECT_DOUBLE_EQ(report.beat_details[i].actual_pct, expected[i].actual_pct) << i;
    EXPECT_EQ(report.beat_details[i].matched, expected[i].matched) << i;
  }
  EXPECT_EQ(report.beat_details[2].beat_name, "Ten (Twist/Complication)");
  EXPECT_EQ(report.beat_details[2].expected_pct, 0.55);
  EXPECT_EQ(report.missing_beats, (Strings{"Ketsu (Conclusion)"}));
  EXPECT_EQ(validate("nonlinear", {0.2, 0.4, 0.9, 0.3}).health_pct, 1.0);
}

TEST(ScoreTemplate, LabelBonusMatchesAnyWordAsASubstring) {
  // "B Story" sits at 0.3; the label of the last scene holds the letter b.
  const StructureReport report = validate("save_the_cat", {0, 0, 0, 0, 0}, {"", "", "", "", "A BOLD END"});
  const BeatMatch& b_story = report.beat_details[6];
  EXPECT_EQ(b_story.beat_name, "B Story");
  EXPECT_DOUBLE_EQ(b_story.actual_pct, 1.0);
  EXPECT_DOUBLE_EQ(b_story.confidence, 0.3);
  // The bonus alone does not make a match: 0.3 stays unmatched here, while 0.3717 counts as
  // matched in the test above.
  EXPECT_FALSE(b_story.matched);
  // Labels past the last scene are ignored; a missing label earns nothing.
  const StructureReport extra = validate("save_the_cat", {0, 0}, {"", "", "b"});
  EXPECT_EQ(extra.beat_details[6].actual_pct, 0.0);
}

TEST(ScoreTemplate, ANaNSceneIsNeverChosen) {
  const StructureReport report = validate("kishotenketsu", {NAN, 0.5});
  // The opening beat has to take the scene at the far end. There a tension of 0.5 earns 0.1,
  // against 0.6 when the same scene stands at the start.
  EXPECT_DOUBLE_EQ(report.beat_details[0].actual_pct, 1.0);
  EXPECT_DOUBLE_EQ(report.beat_details[0].confidence, 0.1);
  // No scene scores above 0: the first scene, with confidence 0.
  const StructureReport zero = validate("three_act", {0, 0, 0});
  EXPECT_EQ(zero.beat_details[1].confidence, 0.0);
  EXPECT_EQ(zero.beat_details[1].actual_pct, 0.0);
}

TEST(NonlinearHealth, ShapeAndPeakOfTheCurve) {
  EXPECT_DOUBLE_EQ(validate("nonlinear", {0.9, 0.2, 0.1}).health_pct, 0.7);
  EXPECT_DOUBLE_EQ(validate("nonlinear", {0.0, 0.005}).health_pct, 0.1);
  EXPECT_DOUBLE_EQ(validate("nonlinear", {0.5, 0.5, 0.5}).health_pct, 0.2);
  // A NaN score carries through to the health, and such a health must not win the suggestion.
  const StructureReport with_nan = validate("nonlinear", {0.5, NAN, 0.9});
  EXPECT_TRUE(std::isnan(with_nan.health_pct));
  EXPECT_NE(with_nan.suggested_template, "nonlinear");
}

// An empty curve gives every template 0, so the first in the list wins. One scene gives
// kishotenketsu 15, ahead of the rest.
TEST(SuggestBestTemplate, HighestHealthWithTheEarlierTemplateOnTies) {
  EXPECT_EQ(suggest_best_template({}, {}), "three_act");
  EXPECT_EQ(suggest_best_template({0.5}, {}), "kishotenketsu");
}

}  // namespace
