/*
 * Feeds hand-made promises, decisions, stall zones and ironies to analyze_gaps and checks the
 * reported gaps, mainly their description texts. Scene numbers go in counting from 0 and appear in
 * the texts counting from 1, which is where 32-bit arithmetic would overflow.
 */
#include "plotglass/continuity/gap_analysis.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

namespace gaps = plotglass::continuity::gap_analysis;

constexpr std::uint32_t last_u32 = std::numeric_limits<std::uint32_t>::max();

TEST(GapAnalysis, SceneNumbersPastTheLast32BitSceneDoNotWrap) {
  const std::vector<gaps::SceneItem> promises{{"L", last_u32}};
  const std::vector<gaps::StallZone> stalls{{last_u32, last_u32}};
  const std::vector<gaps::SceneItem> decisions{{"M", last_u32}};
  const auto result = gaps::analyze_gaps(promises, decisions, stalls, {}, last_u32, 0);
  ASSERT_EQ(result.total_gap_count, 3u);
  // The texts add 1 to 4294967295, which needs more than 32 bits; a wrapped sum would print scene
  // 0. Gaps appear here as promise, decision, stall, and the indexes below rely on that order.
  EXPECT_EQ(result.gaps[0].description, "Broken promise: 'L' set up in scene 4294967296 has no payoff");
  EXPECT_EQ(result.gaps[1].description, "Decision by 'M' in scene 4294967296 has no visible consequences");
  // min(sceneCount - 1, scene + 2), the sum taken without wrapping.
  EXPECT_EQ(result.gaps[1].location.before_scene, std::uint64_t{last_u32} - 1);
  EXPECT_EQ(result.gaps[2].description,
            "Narrative stall zone spanning scenes 4294967296-4294967296 (0 scenes with no significant change)");
}

TEST(GapAnalysis, LabelsAreInsertedUnchanged) {
  // The label looks like format placeholders; the braces must come out as they went in and not be
  // read as part of the message template.
  const std::vector<gaps::SceneItem> ironies{{"{} and '{}'", 1}};
  const auto result = gaps::analyze_gaps({}, {}, {}, ironies, 3, 2);
  ASSERT_EQ(result.gaps.size(), 1u);
  EXPECT_EQ(result.gaps[0].gap_type, gaps::GapType::MissingInformationReveal);
  EXPECT_EQ(result.gaps[0].description,
            "Dramatic irony '{} and '{}'' established in scene 2 is never resolved; the character never learns the "
            "truth");
}

}  // namespace
