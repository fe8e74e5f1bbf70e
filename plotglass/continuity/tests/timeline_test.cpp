#include "plotglass/continuity/timeline.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

namespace timeline = plotglass::continuity::timeline;

TEST(Timeline, PatternIsTheWholeVerbosePattern) {
  EXPECT_EQ(timeline::temporal_pattern.size(), 956u);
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
  EXPECT_EQ(timeline::first_time_hint("Junebug 12345"), std::nullopt);
}

TEST(Timeline, EntriesKeepInputOrderAndDuplicateIds) {
  const auto entries = timeline::build_timeline({{"a", "On Monday"}, {"a", "nothing"}});
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].order, 0u);
  EXPECT_EQ(entries[0].time_hint, std::optional<std::string>("Monday"));
  EXPECT_EQ(entries[1].document_id, "a");
  EXPECT_EQ(entries[1].order, 1u);
  EXPECT_EQ(entries[1].time_hint, std::nullopt);
}

}  // namespace
