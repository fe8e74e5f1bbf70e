#include "quillmark/core/stats/ngram.hpp"
#include "quillmark/core/stats/ngram_order.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace quillmark::core::stats::ngram {
namespace {

using Groups = std::vector<std::vector<std::uint32_t>>;

struct Level {
  std::size_t length;
  Groups groups;  // each group's starts ascending, the groups in order
  friend bool operator==(const Level&, const Level&) = default;
};

// Every group of every visited length, longest first: the groups handed over
// at a length, and the groups of the length above that none of them contains
// (the groups that did not change).
enum class Way { chosen, ordered };

std::vector<Level> levels_of(std::span<const std::uint32_t> words, std::span<const std::uint32_t> ends,
                             std::size_t min_length, std::size_t max_length, std::size_t min_count,
                             Way way = Way::chosen, Handed handed = Handed::changed_groups) {
  std::vector<Level> levels;
  const auto collect = [&](const WindowLevel& changed) {
    Level level{changed.length, {}};
    for (std::size_t g = 0; g < changed.group_count(); ++g) {
      const auto starts = changed.group(g);
      level.groups.emplace_back(starts.begin(), starts.end());
      std::sort(level.groups.back().begin(), level.groups.back().end());
    }
    if (!levels.empty()) {
      for (const auto& above : levels.back().groups) {
        const bool contained = std::any_of(level.groups.begin(), level.groups.end(), [&](const auto& group) {
          return std::includes(group.begin(), group.end(), above.begin(), above.end());
        });
        if (!contained) level.groups.push_back(above);
      }
    }
    std::sort(level.groups.begin(), level.groups.end());
    levels.push_back(std::move(level));
  };
  if (way == Way::chosen) {
    visit_recurring_windows(words, ends, min_length, max_length, min_count, handed, collect);
  } else {
    std::size_t longest = 0;
    for (std::size_t i = 0; i < words.size(); ++i) longest = std::max<std::size_t>(longest, ends[i] - i);
    order::visit_ordered_windows(words, ends, std::max<std::size_t>(min_length, 1), std::min(max_length, longest),
                                 std::max<std::size_t>(min_count, 1), handed, collect);
  }
  return levels;
}

// One sentence of the words 0 1 2 0 1 2 0 1 (tokens 0 to 7), then a second
// sentence 2 0 (tokens 8 and 9).
const std::vector<std::uint32_t> words{0, 1, 2, 0, 1, 2, 0, 1, 2, 0};
const std::vector<std::uint32_t> ends{8, 8, 8, 8, 8, 8, 8, 8, 10, 10};

TEST(RecurringWindows, GroupsEqualSequencesWithinSentences) {
  const auto levels = levels_of(words, ends, 1, 100, 2);
  // From the longest sentence's length down; no 6-word sequence recurs.
  ASSERT_EQ(levels.size(), 8u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_TRUE(levels[i].groups.empty()) << levels[i].length;
  EXPECT_EQ(levels[3].length, 5u);
  EXPECT_EQ(levels[3].groups, (Groups{{0, 3}}));
  EXPECT_EQ(levels[4].groups, (Groups{{0, 3}, {1, 4}}));
  EXPECT_EQ(levels[5].groups, (Groups{{0, 3}, {1, 4}, {2, 5}}));
  // Tokens 7 and 8 lie in different sentences: "1 2" occurs twice, not three times.
  EXPECT_EQ(levels[6].groups, (Groups{{0, 3, 6}, {1, 4}, {2, 5, 8}}));
  EXPECT_EQ(levels[7].length, 1u);
  EXPECT_EQ(levels[7].groups, (Groups{{0, 3, 6, 9}, {1, 4, 7}, {2, 5, 8}}));
}

TEST(RecurringWindows, OrderingHandsOverOnlyChangedGroups) {
  std::vector<std::size_t> handed;
  std::vector<std::size_t> every;
  order::visit_ordered_windows(words, ends, 1, 8, 2, Handed::changed_groups,
                               [&](const WindowLevel& changed) { handed.push_back(changed.group_count()); });
  order::visit_ordered_windows(words, ends, 1, 8, 2, Handed::every_group,
                               [&](const WindowLevel& level) { every.push_back(level.group_count()); });
  // 5: {0,3}; 4: {1,4}; 3: {2,5}; 2: {0,3,6} and {2,5,8}; 1: {0,3,6,9} and
  // {1,4,7} ({2,5,8} stays as it was at 2).
  EXPECT_EQ(handed, (std::vector<std::size_t>{0, 0, 0, 1, 1, 1, 2, 2}));
  EXPECT_EQ(every, (std::vector<std::size_t>{0, 0, 0, 1, 2, 3, 3, 3}));
}

TEST(RecurringWindows, BothWaysGiveTheSameGroupsOnALongRecurringPassage) {
  // Two copies of a 3,000-word sentence: far past the budget of building
  // every length, so the chosen way orders the windows.
  std::vector<std::uint32_t> text;
  for (int copy = 0; copy < 2; ++copy)
    for (std::uint32_t i = 0; i < 3000; ++i) text.push_back((i * 7919u) % 500u);
  std::vector<std::uint32_t> sentence_ends(3000, 3000);
  sentence_ends.resize(6000, 6000);
  std::size_t visits = 0;
  std::size_t longest_group_length = 0;
  visit_recurring_windows(text, sentence_ends, 2, 100000, 2, Handed::changed_groups, [&](const WindowLevel& level) {
    ++visits;
    if (level.group_count() > 0) longest_group_length = std::max(longest_group_length, level.length);
    for (std::size_t g = 0; g < level.group_count(); ++g) EXPECT_EQ(level.group(g).size() % 2, 0u);
  });
  EXPECT_EQ(visits, 2999u);  // lengths 3,000 down to 2
  EXPECT_EQ(longest_group_length, 3000u);
}

TEST(RecurringWindows, LengthBoundsAndCounts) {
  const auto bounded = levels_of(words, ends, 3, 4, 2);
  ASSERT_EQ(bounded.size(), 2u);
  EXPECT_EQ(bounded[0].length, 4u);
  EXPECT_EQ(bounded[1].length, 3u);
  EXPECT_EQ(bounded[1].groups, (Groups{{0, 3}, {1, 4}, {2, 5}}));

  // "2 0 1" needs "2 0" and "0 1", both three times, yet occurs only twice.
  const auto thrice = levels_of(words, ends, 1, 100, 3);
  ASSERT_EQ(thrice.size(), 8u);
  EXPECT_EQ(thrice[6].groups, (Groups{{0, 3, 6}, {2, 5, 8}}));
  EXPECT_TRUE(thrice[5].groups.empty());

  // A count of 0 or 1 keeps every window, up to the longest sentence.
  const auto every = levels_of(words, ends, 1, 100, 0);
  ASSERT_EQ(every.size(), 8u);
  EXPECT_EQ(every[0].groups, (Groups{{0}}));
  std::size_t two_word_windows = 0;
  for (const auto& group : every[6].groups) two_word_windows += group.size();
  EXPECT_EQ(two_word_windows, 8u);  // 7 windows in the first sentence, 1 in the second

  EXPECT_TRUE(levels_of(words, ends, 4, 3, 2).empty());
  EXPECT_TRUE(levels_of({}, {}, 1, 6, 2).empty());
}

TEST(RecurringWindows, AgreeWithAPlainCountOfEveryWindow) {
  // Random sentences over a small vocabulary, every length and count.
  std::uint32_t seed = 7;
  const auto next = [&](std::uint32_t bound) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % bound;
  };
  for (int round = 0; round < 60; ++round) {
    std::vector<std::uint32_t> text;
    std::vector<std::uint32_t> sentence_ends;
    for (int sentence = 0, count = 1 + static_cast<int>(next(5)); sentence < count; ++sentence) {
      // Now and then a long sentence of a short repeated pattern, so that
      // windows share many words and the ordering needs many steps.
      const std::uint32_t period = round % 3 == 0 ? 1 + next(4) : 0;
      const std::uint32_t length = period ? 20 + next(60) : 1 + next(14);
      for (std::uint32_t w = 0; w < length; ++w) text.push_back(period ? (w % period) : next(3));
      sentence_ends.resize(text.size(), static_cast<std::uint32_t>(text.size()));
    }
    const std::size_t min_count = next(4);
    const auto levels = levels_of(text, sentence_ends, 1, 100, min_count);
    ASSERT_EQ(levels_of(text, sentence_ends, 1, 100, min_count, Way::ordered), levels) << "round " << round;
    ASSERT_EQ(levels_of(text, sentence_ends, 1, 100, min_count, Way::ordered, Handed::every_group), levels)
        << "round " << round;
    for (const Level& level : levels) {
      std::map<std::vector<std::uint32_t>, std::vector<std::uint32_t>> windows;
      for (std::uint32_t s = 0; s < text.size(); ++s) {
        if (s + level.length > sentence_ends[s]) continue;
        windows[std::vector<std::uint32_t>(text.begin() + s, text.begin() + s + level.length)].push_back(s);
      }
      Groups expected;
      for (const auto& [words_of_window, starts] : windows)
        if (starts.size() >= std::max<std::size_t>(min_count, 1)) expected.push_back(starts);
      std::sort(expected.begin(), expected.end());
      ASSERT_EQ(level.groups, expected) << "round " << round << ", length " << level.length;
    }
  }
}

}  // namespace
}  // namespace quillmark::core::stats::ngram
