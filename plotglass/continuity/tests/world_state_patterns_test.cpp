/*
 * Checks how a list of names becomes an alternation, a compiled pattern set and a finder of names
 * in a text. The alternation is also the key under which compile_cached shares sets, within a
 * budget in bytes. That cache outlives a single test, so the tests compare its counts and bytes
 * with values read just before instead of expecting it to start empty. Sets are compared as
 * pointers: equality means the same object, not equal content.
 */
#include "plotglass/continuity/world_state_patterns.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <latch>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace ws = plotglass::continuity::world_state;
namespace regex = plotglass::substrate::regex;

// An alternation takes the first name that fits, so Al before Alice would stop short. Names of
// equal length keep their given order, as Bob and Amy do. An unescaped "Bo|b" would split into two
// names, and an empty name would match everywhere, so it is dropped.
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
  // Both names have three letters, so the keys are "Ann|Bob" and "Bob|Ann". `first` is still held,
  // so a new set cannot reuse its address and pass for it.
  EXPECT_NE(ws::compile_cached({"Bob", "Ann"}), first);
}

// `count` names of `letters` random letters, a list no other call makes.
std::vector<std::string> long_names(std::size_t count, std::size_t letters) {
  // Kept between calls, so that a later call goes on with the sequence instead of repeating a list
  // that is already cached.
  static unsigned seed = 1;
  std::vector<std::string> names(count);
  for (std::string& name : names) {
    while (name.size() < letters) {
      seed = seed * 1103515245u + 12345u;
      // Takes the higher bits, as the low bits of such a generator repeat after a short period.
      // Unsigned overflow in the step above wraps and is well defined.
      name.push_back(static_cast<char>('a' + (seed >> 16) % 26));
    }
  }
  return names;
}

TEST(CompileCached, ListsPastTheBudgetEmptyTheCacheWhole) {
  // Sets of about a sixth of the budget: 30 names of random letters, whose
  // automaton takes some 120 bytes a letter.
  const std::size_t letters = ws::pattern_cache_budget / 6 / 30 / 120;
  const auto first_names = long_names(30, letters);
  const auto first = ws::compile_cached(first_names);
  // These bounds carry the test: with sets above a tenth of the budget, ten already overflow it,
  // so twelve rounds are enough; with sets below a quarter, four fit together, which most_held
  // relies on. If the size of the automaton changes, adjust `letters`.
  ASSERT_GT(first->memory_bytes(), ws::pattern_cache_budget / 10);
  ASSERT_LT(first->memory_bytes(), ws::pattern_cache_budget / 4);
  std::size_t most_held = 0;
  bool emptied = false;
  for (int list = 0; list < 12 && !emptied; ++list) {
    const std::size_t before = ws::cached_pattern_sets();
    const auto names = long_names(30, letters);
    const auto set = ws::compile_cached(names);
    // The set just compiled must be found again, even when adding it has emptied the cache.
    EXPECT_EQ(ws::compile_cached(names), set);
    EXPECT_LE(ws::cached_pattern_bytes(), ws::pattern_cache_budget);
    most_held = std::max(most_held, ws::cached_pattern_sets());
    // A new list adds one set, so a lower count than before means that the others were dropped;
    // the one left is the new set.
    emptied = ws::cached_pattern_sets() < before;
    if (emptied) {
      EXPECT_EQ(ws::cached_pattern_sets(), 1u);
    }
  }
  EXPECT_TRUE(emptied);
  EXPECT_GE(most_held, 4u);
  // A set dropped from the cache stays usable by whoever holds it.
  EXPECT_NE(ws::compile_cached(first_names), first);
  EXPECT_EQ(first->names.starts_in("x " + first_names[3] + " was in the hall.").size(), 1u);
}

TEST(CompileCached, ASetHeavierThanTheBudgetServesItsCallUnkept) {
  const auto small = ws::compile_cached({"Kept Ann"});
  const std::size_t held = ws::cached_pattern_bytes();
  // Some 1.25 times the budget.
  const auto names = long_names(100, ws::pattern_cache_budget / 100 / 100);
  const auto heavy = ws::compile_cached(names);
  ASSERT_GT(heavy->memory_bytes(), ws::pattern_cache_budget);
  EXPECT_EQ(heavy->names.starts_in(names[99] + " left.").size(), 1u);
  // A second call compiles again, which shows that the heavy set was not stored. The two checks
  // below show that it did not push out the smaller sets either.
  EXPECT_NE(ws::compile_cached(names), heavy);
  EXPECT_EQ(ws::cached_pattern_bytes(), held);
  EXPECT_EQ(ws::compile_cached({"Kept Ann"}), small);
}

TEST(CompileCached, TwoThreadsCompilingTheSameListAtOnce) {
  const std::vector<std::string> names = {"Concurrent Ann", "Concurrent Bob"};
  // Holds both threads until each has arrived, so that their calls overlap as far as possible.
  std::latch start(2);
  std::shared_ptr<const ws::Patterns> sets[2];
  std::thread threads[2];
  for (int i = 0; i < 2; ++i)
    threads[i] = std::thread([&, i] {
      start.arrive_and_wait();
      // Each thread writes its own element, and the elements are read after the joins, so no lock
      // is needed.
      sets[i] = ws::compile_cached(names);
    });
  for (auto& thread : threads) thread.join();
  const auto cached = ws::compile_cached(names);
  // Both threads may compile a set of their own, and either may end up in the cache; the other
  // must still work for its holder.
  EXPECT_TRUE(cached == sets[0] || cached == sets[1]);
  for (const auto& set : sets) EXPECT_EQ(set->names.starts_in("Concurrent Bob went to the mill.").size(), 1u);
}

TEST(CompileCached, TwentyThousandNamesAreFoundAtOnce) {
  std::vector<std::string> names;
  for (int i = 0; i < 20000; ++i) names.push_back("Character number " + std::to_string(i));
  const auto patterns = ws::compile_cached(names);
  const auto starts = patterns->names.starts_in("Then character NUMBER 19999 and Character number 7 came.");
  ASSERT_EQ(starts.size(), 2u);
  // "Then " takes 5 bytes and "Character number " 17, so the digits begin at 22; names with five
  // down to one of these digits end at 27 down to 23.
  EXPECT_EQ(starts[0].start, 5u);
  // "Character number 1999", "... 199" and so on are found there too, longest first.
  EXPECT_EQ(starts[0].ends, (std::vector<std::size_t>{27, 26, 25, 24, 23}));
  EXPECT_EQ(starts[1].ends, (std::vector<std::size_t>{50}));
}

TEST(Patterns, CutAtTheirNameSlots) {
  const auto patterns = ws::compile_cached({"Ann"});
  const auto& told = (*patterns)[ws::Pattern::told];
  EXPECT_EQ(told.name_slots, 2u);
  // The value is counted without the names: it is 1 here, though it would be group 3 with both
  // names captured. A value of 0, as for cannot_leave below, means that there is none.
  EXPECT_EQ(told.value, 1u);
  EXPECT_TRUE(told.value_after_second);
  const auto& gave = (*patterns)[ws::Pattern::gave];
  EXPECT_EQ(gave.name_slots, 2u);
  EXPECT_EQ(gave.value, 1u);
  EXPECT_FALSE(gave.value_after_second);
  const auto& cannot_leave = (*patterns)[ws::Pattern::cannot_leave];
  EXPECT_EQ(cannot_leave.name_slots, 1u);
  EXPECT_EQ(cannot_leave.value, 0u);
  const auto& locked = (*patterns)[ws::Pattern::locked_door];
  EXPECT_EQ(locked.name_slots, 0u);
  EXPECT_TRUE(locked.regex.is_match("She locked the door."));
}

TEST(NameFinder, NamesCaseAsideLongestFirst) {
  // "K" in a name also stands for the Kelvin sign, "s" for the long s; a
  // folding that changes a length keeps the offsets of the text.
  const ws::NameFinder finder({"Al", "Alice", "Kate", "Ross", "", "Émile"});
  // Offsets count bytes of the original text. The Kelvin sign takes three, so that name runs from
  // 7 to 7 + 3 + 3 = 13; each long s takes two, so Ross runs from 15 to 21.
  const auto starts = finder.starts_in("ALICE, Kate, Roſſ and éMILE");
  ASSERT_EQ(starts.size(), 4u);
  EXPECT_EQ(starts[0].start, 0u);
  EXPECT_EQ(starts[0].ends, (std::vector<std::size_t>{5, 2}));
  EXPECT_EQ(starts[1].start, 7u);
  EXPECT_EQ(starts[1].ends, (std::vector<std::size_t>{13}));
  EXPECT_EQ(starts[2].start, 15u);
  EXPECT_EQ(starts[2].ends, (std::vector<std::size_t>{21}));
  EXPECT_EQ(starts[3].start, 26u);
  EXPECT_EQ(starts[3].ends, (std::vector<std::size_t>{32}));
  EXPECT_TRUE(ws::NameFinder({""}).starts_in("anything").empty());
}

}  // namespace
