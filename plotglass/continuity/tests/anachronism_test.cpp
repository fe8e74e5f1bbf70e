/*
 * Checks the anachronism tables and the scene analysis built on them. The table test pins sizes
 * and a few entries, so adding or removing an entry means updating the counts here. The other
 * tests feed word lists with a target year and a scene number, and check which words come back, in
 * what order and with what year.
 */
#include "plotglass/continuity/anachronism.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace anachronism = plotglass::continuity::anachronism;

TEST(Anachronism, TablesHoldEveryEntry) {
  EXPECT_EQ(anachronism::milestones().size(), 203u);
  EXPECT_EQ(anachronism::milestones().at("x-ray"), 1895);
  EXPECT_EQ(anachronism::milestones().at("coca-cola"), 1886);
  // The size is asserted before the last entry is read, since back() on an empty vector is
  // undefined.
  ASSERT_EQ(anachronism::multi_word_milestones().size(), 31u);
  EXPECT_EQ(anachronism::multi_word_milestones().back(), anachronism::YearEntry("paper money", 1690));
  ASSERT_EQ(anachronism::slang_milestones().size(), 17u);
  EXPECT_EQ(anachronism::slang_milestones().back(), anachronism::YearEntry("snafu", 1941));
  ASSERT_EQ(anachronism::medieval_anachronisms().size(), 25u);
  EXPECT_EQ(anachronism::medieval_anachronisms().back(), anachronism::ConceptEntry("inflation", "economic inflation"));
}

TEST(Anachronism, TargetsAtTheEndsOfThe32BitRange) {
  const std::vector<std::string> words{"Internet", "cool", "Patent"};
  // target + 20 does not wrap round to a year before everything.
  EXPECT_TRUE(anachronism::analyze_scene(words, std::numeric_limits<std::int32_t>::max(), 1).empty());
  // With the earliest possible target all three words are too new, and they come back with their
  // capitals kept.
  const auto items = anachronism::analyze_scene(words, std::numeric_limits<std::int32_t>::min(), 1);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].word, "Internet");
  EXPECT_EQ(items[1].word, "cool");
  EXPECT_EQ(items[2].word, "Patent (patent system)");
  EXPECT_EQ(items[2].introduced_year, 1500);
}

TEST(Anachronism, WordsAreLoweredByUnicodeRules) {
  // The Kelvin sign lowers to an ASCII "k"; the word is reported as given.
  const std::vector<std::string> words{"\u212Aetchup", "\u212Aetchup", "ice", "cream"};
  // The phrase "ice cream" is reported before the single words although it stands last in the
  // list. The repeated word is reported twice, not merged, and the final argument, 4, returns as
  // the scene number.
  const auto items = anachronism::analyze_scene(words, 1700, 4);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].word, "ice cream");
  EXPECT_EQ(items[1].word, "\u212Aetchup");
  EXPECT_EQ(items[1].introduced_year, 1812);
  EXPECT_EQ(items[2].scene_id, 4u);
}

}  // namespace
