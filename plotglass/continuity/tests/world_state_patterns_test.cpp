#include "plotglass/continuity/world_state_patterns.hpp"

#include <gtest/gtest.h>

#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace ws = plotglass::continuity::world_state;
namespace regex = plotglass::substrate::regex;

TEST(NameAlternation, LongestFirstStableAndEscaped) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"Al", "Alice", "Bob"}, "Alice|Bob|Al"},
      {{"Bob", "Amy"}, "Bob|Amy"},
      {{"Dr. Watson", "Bo|b"}, "Dr\\.\\ Watson|Bo\\|b"},
      {{"", "Bob", ""}, "Bob"},
      {{""}, ""},
  };
  for (const auto& [names, expected] : cases) EXPECT_EQ(ws::name_alternation(names), expected);
}

TEST(CompileCached, SameListSharesOneCompiledSet) {
  const auto first = ws::compile_cached({"Ann", "Bob"});
  EXPECT_EQ(ws::compile_cached({"Ann", "Bob"}), first);
  // The key is the alternation, so the order of equal-length names matters
  // but an empty name does not.
  EXPECT_EQ(ws::compile_cached({"Ann", "", "Bob"}), first);
  EXPECT_NE(ws::compile_cached({"Bob", "Ann"}), first);
}

TEST(CompileCached, SixtyFifthListEmptiesTheCacheWhole) {
  int unique = 0;
  const auto fresh_list = [&unique] { return std::vector<std::string>{"Reader" + std::to_string(unique++)}; };
  while (ws::cached_pattern_sets() < 64 && unique < 200) ws::compile_cached(fresh_list());
  ASSERT_EQ(ws::cached_pattern_sets(), 64u);
  const auto kept = ws::compile_cached({"Reader0"});  // already cached: no insertion
  EXPECT_EQ(ws::cached_pattern_sets(), 64u);
  const auto newest = ws::compile_cached(fresh_list());
  EXPECT_EQ(ws::cached_pattern_sets(), 1u);
  EXPECT_EQ(ws::compile_cached({"Reader" + std::to_string(unique - 1)}), newest);
  // A set dropped from the cache stays usable by whoever holds it.
  EXPECT_TRUE((*kept)[ws::Pattern::located].regex.is_match("Reader0 was in the hall."));
}

TEST(CompileCached, TwoThreadsCompilingTheSameListAtOnce) {
  const std::vector<std::string> names = {"Concurrent Ann", "Concurrent Bob"};
  std::latch start(2);
  std::shared_ptr<const ws::Patterns> sets[2];
  std::thread threads[2];
  for (int i = 0; i < 2; ++i)
    threads[i] = std::thread([&, i] {
      start.arrive_and_wait();
      sets[i] = ws::compile_cached(names);
    });
  for (auto& thread : threads) thread.join();
  const auto cached = ws::compile_cached(names);
  EXPECT_TRUE(cached == sets[0] || cached == sets[1]);
  for (const auto& set : sets)
    EXPECT_TRUE((*set)[ws::Pattern::moved].regex.is_match("Concurrent Bob went to the mill."));
}

TEST(CompileCached, NameListBeyondTheEngineLimitsThrows) {
  std::vector<std::string> names;
  for (int i = 0; i < 20000; ++i) names.push_back("Character number " + std::to_string(i));
  EXPECT_THROW(ws::compile_cached(names), regex::CompileError);
}

TEST(Patterns, SlotGroupsAndValueGroups) {
  const auto patterns = ws::compile_cached({"Ann"});
  const auto& told = (*patterns)[ws::Pattern::told];
  EXPECT_EQ(told.first_name, 1u);
  EXPECT_EQ(told.second_name, 2u);
  EXPECT_EQ(told.value, 3u);
  const auto& gave = (*patterns)[ws::Pattern::gave];
  EXPECT_EQ(gave.first_name, 1u);
  EXPECT_EQ(gave.value, 2u);
  EXPECT_EQ(gave.second_name, 3u);
  const auto& locked = (*patterns)[ws::Pattern::locked_door];
  EXPECT_EQ(locked.first_name, 0u);
  EXPECT_EQ(locked.value, 0u);
}

TEST(Patterns, WithoutAnyNameNothingButTheLockMatches) {
  const auto patterns = ws::compile_cached({""});
  EXPECT_FALSE((*patterns)[ws::Pattern::located].regex.is_match(" was in the hall."));
  EXPECT_TRUE((*patterns)[ws::Pattern::locked_door].regex.is_match("She locked the door."));
}

}  // namespace
