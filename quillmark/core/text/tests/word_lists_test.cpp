/*
 * Tests the list parsers on small inline texts and the embedded tables through their accessors.
 * The inline cases fix the line format, while the embedded ones confirm that the built-in lists
 * load through it.
 */
#include "quillmark/core/text/word_lists.hpp"

#include <gtest/gtest.h>

namespace quillmark::core::text {
namespace {

TEST(WordLists, EmbeddedListsHoldTheirEntries) {
  const AbbreviationSet& abbreviations = abbreviation_set();
  // Exact sizes tie this test to the embedded data: adding or removing a distinct entry means
  // updating the number.
  EXPECT_EQ(abbreviations.size(), 79u);
  for (const char* entry : {"mr", "no", "sept", "ca"}) EXPECT_TRUE(abbreviations.contains(entry)) << entry;
  EXPECT_FALSE(abbreviations.contains("#"));

  const SyllableOverrides& overrides = syllable_overrides();
  EXPECT_EQ(overrides.size(), 39u);
  EXPECT_EQ(overrides.at("every"), 3u);
  EXPECT_EQ(overrides.at("clothes"), 1u);
}

TEST(WordLists, AbbreviationLinesAreTrimmedAndCommentsSkipped) {
  const AbbreviationSet set = load_abbreviations("# heading\n  mr \r\n\n\t\nSt\n  # indented comment\nvs");
  // St keeps its capital, since loading does not normalise case.
  EXPECT_EQ(set, (AbbreviationSet{"mr", "St", "vs"}));
}

TEST(WordLists, OverrideLinesWithoutATabOrACountAreSkipped) {
  const SyllableOverrides overrides = load_syllable_overrides(
      "fire\t1\n"
      "hour 1\n"          // no tab
      "poem\ttwo\n"       // count does not read
      "poet\t-2\n"
      "idea\t3x\n"
      "lion\t+2\n"        // a plus sign is accepted
      "\n"
      "quiet\t 2 \n"
      "fire\t2");        // a later line wins
  // Comparing the whole map also proves that skipped lines leave no entry behind.
  EXPECT_EQ(overrides, (SyllableOverrides{{"fire", 2}, {"lion", 2}, {"quiet", 2}}));
}

}  // namespace
}  // namespace quillmark::core::text
