/*
 * Checks the search for many names at once in a text: first_starts gives one position per name, in
 * list order, and any tells whether at least one name occurs. The text passed in is already lower
 * case, so the folding tested here is that of the names.
 */
#include "plotglass/continuity/name_occurrences.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using plotglass::continuity::NameOccurrences;
constexpr std::size_t none = std::string_view::npos;

TEST(NameOccurrences, FindsEachNamesFirstStartAsALowerCasedSubstring) {
  // Some 70 byte classes over 300,000 states: past the automaton's table bound.
  std::string too_long_for_the_automaton;
  for (std::size_t i = 0; i < 300 * 1024; ++i) too_long_for_the_automaton.push_back(static_cast<char>(' ' + i % 95));
  for (const bool with_automaton : {true, false}) {
    std::vector<std::string_view> names = {"Ann", "", "LADY C", "Bob"};
    // The extra name pushes the list past the automaton's bound, so the same expectations are
    // checked against both ways of searching.
    if (!with_automaton) names.push_back(too_long_for_the_automaton);
    const NameOccurrences occurrences(names);
    const std::vector<std::size_t> starts = occurrences.first_starts("she planned it with lady c, and lady c left.");
    EXPECT_EQ(starts[0], 6u) << with_automaton;  // inside "planned"
    EXPECT_EQ(starts[1], 0u) << with_automaton;  // the empty name is everywhere
    EXPECT_EQ(starts[2], 20u) << with_automaton;
    EXPECT_EQ(starts[3], none) << with_automaton;
    // Just the empty name matches here; without it the last check below gives false.
    EXPECT_TRUE(occurrences.any("no names here")) << with_automaton;
  }
  EXPECT_FALSE(NameOccurrences({"Ann", "Bob"}).any("no names here"));
}

}  // namespace
