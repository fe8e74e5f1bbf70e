/*
 * Pins the neutral result of the subtext analysis, one summary per scene whatever the text, and
 * the spelling of the subtext type names.
 */
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "plotglass/craft/subtext.hpp"

namespace {

using namespace plotglass::craft::subtext;

TEST(AnalyzeSubtext, OneNeutralSummaryPerScene) {
  const std::vector<std::string_view> scenes{"She smiled.", "", "\"Fine,\" he said."};
  // The index 7 lies beyond the three scenes, yet the entry leaves no trace in the result.
  const std::vector<IndexedTextTuple> first{{7, "a", "b", "c"}};
  const SubtextResult result = analyze_subtext(scenes, first, {}, "thriller");
  // Must stop the test on a mismatch, because the loop indexes three summaries.
  ASSERT_EQ(result.scene_summaries.size(), 3u);
  for (std::size_t scene = 0; scene < 3; ++scene) {
    const SceneSubtext& summary = result.scene_summaries[scene];
    EXPECT_EQ(summary.scene, scene);
    EXPECT_EQ(summary.average_density, 0);
    EXPECT_EQ(summary.instance_count, 0u);
    EXPECT_FALSE(summary.dominant_type);
    EXPECT_EQ(summary.appropriateness, 1);
  }
  EXPECT_TRUE(result.instances.empty() && result.advice.empty() && result.type_distribution.empty());
  EXPECT_TRUE(analyze_subtext({}, {}, {}, "").scene_summaries.empty());
}

TEST(SubtextType, NamesItsEightValues) {
  // The expected text is the enumerator's own spelling, so renaming just one side breaks the
  // match.
  EXPECT_EQ(subtext_type_name(SubtextType::EmotionalDenial), "EmotionalDenial");
  EXPECT_EQ(subtext_type_name(SubtextType::DramaticIronySubtext), "DramaticIronySubtext");
  EXPECT_EQ(subtext_type_name(SubtextType::ActionContradiction), "ActionContradiction");
}

}  // namespace
