#include "quillmark/core/stats/ngram.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace quillmark::core::stats::ngram {
namespace {

using Groups = std::vector<std::vector<std::uint32_t>>;

// The groups ordered by their first start; each group's own starts as stored.
Groups groups_of(const WindowLevel& level) {
  Groups groups;
  for (std::size_t g = 0; g < level.group_count(); ++g) {
    const auto starts = level.group(g);
    groups.emplace_back(starts.begin(), starts.end());
  }
  std::sort(groups.begin(), groups.end());
  return groups;
}

// One sentence of the words 0 1 2 0 1 2 0 1 (tokens 0 to 7), then a second
// sentence 2 0 (tokens 8 and 9).
const std::vector<std::uint32_t> words{0, 1, 2, 0, 1, 2, 0, 1, 2, 0};
const std::vector<std::uint32_t> ends{8, 8, 8, 8, 8, 8, 8, 8, 10, 10};

TEST(RecurringWindows, GroupsEqualSequencesWithinSentences) {
  const auto levels = recurring_windows(words, ends, 1, 100, 2);
  ASSERT_EQ(levels.size(), 5u);  // no 6-word sequence recurs
  EXPECT_EQ(levels[0].length, 1u);
  EXPECT_EQ(groups_of(levels[0]), (Groups{{0, 3, 6, 9}, {1, 4, 7}, {2, 5, 8}}));
  // Tokens 7 and 8 lie in different sentences: "1 2" occurs twice, not three times.
  EXPECT_EQ(groups_of(levels[1]), (Groups{{0, 3, 6}, {1, 4}, {2, 5, 8}}));
  EXPECT_EQ(groups_of(levels[2]), (Groups{{0, 3}, {1, 4}, {2, 5}}));
  EXPECT_EQ(groups_of(levels[3]), (Groups{{0, 3}, {1, 4}}));
  EXPECT_EQ(levels[4].length, 5u);
  EXPECT_EQ(groups_of(levels[4]), (Groups{{0, 3}}));
}

TEST(RecurringWindows, LengthBoundsAndCounts) {
  const auto bounded = recurring_windows(words, ends, 3, 4, 2);
  ASSERT_EQ(bounded.size(), 2u);
  EXPECT_EQ(bounded[0].length, 3u);
  EXPECT_EQ(bounded[1].length, 4u);

  // "2 0 1" needs "2 0" and "0 1", both three times, yet occurs only twice.
  const auto thrice = recurring_windows(words, ends, 1, 100, 3);
  ASSERT_EQ(thrice.size(), 2u);
  EXPECT_EQ(groups_of(thrice[1]), (Groups{{0, 3, 6}, {2, 5, 8}}));

  // A count of 0 or 1 keeps every window, up to the longest sentence.
  const auto every = recurring_windows(words, ends, 1, 100, 0);
  ASSERT_EQ(every.size(), 8u);
  EXPECT_EQ(groups_of(every[7]), (Groups{{0}}));
  EXPECT_EQ(every[1].starts.size(), 8u);  // 7 windows in the first sentence, 1 in the second

  EXPECT_TRUE(recurring_windows(words, ends, 4, 3, 2).empty());
  EXPECT_TRUE(recurring_windows({}, {}, 1, 6, 2).empty());
}

}  // namespace
}  // namespace quillmark::core::stats::ngram
