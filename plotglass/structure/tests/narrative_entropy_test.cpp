/*
 * Checks the questions and curves that compute_narrative_entropy builds from scenes, themes, a
 * genre label and arcs. The central question comes first, followed by theme questions, or by arc
 * questions and then relationships, so the tests can address them by index. The curves hold one
 * value per scene, with fixed numbers in the case tested.
 */
#include "plotglass/structure/narrative_entropy.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace plotglass::structure::narrative_entropy;
using Strings = std::vector<std::string>;

// Fills the scenes with one repeated text, so differences between results come from the scene
// count, themes, label and arcs.
NarrativeEntropyResult entropy(std::size_t scenes, const std::vector<Theme>& themes, std::string_view genre,
                               const std::vector<Arc>& arcs = {}) {
  return compute_narrative_entropy(Strings(scenes, "a scene"), themes, "", genre, arcs);
}

Strings questions(const NarrativeEntropyResult& result) {
  Strings out;
  for (const NarrativeQuestion& question : result.questions) out.push_back(question.question);
  return out;
}

TEST(NarrativeEntropy, NoScenesGivesTheEmptyResult) {
  // Themes, a label and an arc are all given, yet without scenes not even the central question is
  // made. The pacing score is then 1.0, not the 0.5 of the three-scene case.
  const NarrativeEntropyResult result = compute_narrative_entropy({}, {{"love", 1}}, "x", "romance", {{"A", "b"}});
  EXPECT_TRUE(result.questions.empty());
  EXPECT_TRUE(result.entropy_curve.empty());
  EXPECT_TRUE(result.complexity_curve.empty());
  EXPECT_EQ(result.subplot_integration, 0.0);
  EXPECT_EQ(result.pacing_score, 1.0);
  EXPECT_EQ(result.overall_pacing_assessment, "");
}

TEST(NarrativeEntropy, CentralQuestionFollowsTheLowerCasedLabel) {
  const std::vector<Theme> none;
  EXPECT_EQ(entropy(1, none, "Cosy DETECTIVE").questions[0].question, "Will the truth be discovered?");
  // The label is searched for known words, and romance wins over thriller when both occur.
  // "Romantic" does not contain "romance", so the next label gets a different question.
  EXPECT_EQ(entropy(1, none, "romance thriller").questions[0].question, "Will they end up together?");
  EXPECT_EQ(entropy(1, none, "Romantic Suspense").questions[0].question, "Will the protagonist succeed?");
  const NarrativeQuestion growth = entropy(1, none, "drama").questions[0];
  EXPECT_EQ(growth.question, "Will the character achieve growth?");
  EXPECT_TRUE(growth.is_cdq);
  EXPECT_TRUE(std::holds_alternative<MainPlot>(growth.thread));
  ASSERT_EQ(growth.outcomes.size(), 3u);
  EXPECT_EQ(growth.outcomes[1].description, "Character fails to achieve growth");
  EXPECT_EQ(growth.outcomes[2].description, "Transformation occurs unexpectedly");
}

TEST(NarrativeEntropy, ThemeQuestionsSkipTheFirstTheme) {
  // The central question takes the heaviest theme, and the tie at 0.9 goes to the later one, love.
  // The theme questions skip the first entry of the list, duty, not the theme already used, so
  // love appears twice.
  const NarrativeEntropyResult result = entropy(10, {{"duty", 0.3}, {"pride", 0.9}, {"love", 0.9}}, "drama");
  EXPECT_EQ(questions(result), (Strings{"Will the character achieve love?", "How will the theme of 'pride' resolve?",
                                        "How will the theme of 'love' resolve?"}));
  EXPECT_EQ(result.questions[1].introduced_at, 3u);
  EXPECT_EQ(result.questions[2].introduced_at, 6u);
  EXPECT_EQ(std::get<Subplot>(result.questions[2].thread).name, "love");
  EXPECT_EQ(result.questions[2].outcomes[1].description, "love is subverted");
  EXPECT_EQ(result.questions[2].id, 2u);
  EXPECT_EQ(questions(entropy(4, {{"duty", 1}}, "drama")), Strings{"Will the character achieve duty?"});
}

TEST(NarrativeEntropy, ArcAndRelationshipQuestions) {
  // Five arcs, but questions for four: Eve gets none. Relationships join neighbours in the list
  // and stop after two pairs, so Cat and Dan have no question together.
  const std::vector<Arc> arcs{{"Ann", "a1"}, {"Ben", "a2"}, {"Cat", "a3"}, {"Dan", "a4"}, {"Eve", "a5"}};
  const NarrativeEntropyResult result = entropy(2, {}, "romance", arcs);
  EXPECT_EQ(questions(result),
            (Strings{"Will they end up together?", "Will Ann complete their a1 arc?", "Will Ben complete their a2 arc?",
                     "Will Cat complete their a3 arc?", "Will Dan complete their a4 arc?",
                     "How will the relationship between Ann and Ben evolve?",
                     "How will the relationship between Ben and Cat evolve?"}));
  const Relationship& pair = std::get<Relationship>(result.questions[6].thread);
  EXPECT_EQ(pair.first, "Ben");
  EXPECT_EQ(pair.second, "Cat");
  EXPECT_EQ(result.questions[1].outcomes[2].description, "Ann transforms differently");
  EXPECT_EQ(questions(entropy(2, {}, "romance", {{"Ann", "a1"}})).size(), 2u);
}

TEST(NarrativeEntropy, FixedCurvesForThreeScenes) {
  const NarrativeEntropyResult result = entropy(3, {}, "");
  EXPECT_EQ(result.cdq_entropy_curve, (std::vector<double>{0.5, 0.5, 0.5}));
  EXPECT_EQ(result.entropy_rate_curve, (std::vector<double>{0, 0, 0}));
  // Complexity grows by 0.5 per scene, so scene i holds 0.5 x (i + 1).
  EXPECT_EQ(result.complexity_curve, (std::vector<double>{0.5, 1.0, 1.5}));
  ASSERT_EQ(result.entropy_curve.size(), 3u);
  EXPECT_EQ(result.entropy_curve[2].scene, 2u);
  EXPECT_EQ(result.entropy_curve[2].information_gain, 0.5);
  EXPECT_EQ(result.subplot_integration, 0.5);
  EXPECT_EQ(result.pacing_score, 0.5);
  EXPECT_EQ(result.overall_pacing_assessment, "Pacing analysis unavailable: the semantic model is not loaded.");
}

}  // namespace
