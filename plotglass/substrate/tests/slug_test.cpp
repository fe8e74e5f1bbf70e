/*
 * Checks that slugs hold lowercase ASCII letters and digits, with one dash per run of other
 * characters, none at the ends, and "untitled" when nothing remains.
 */
#include <gtest/gtest.h>

#include <utility>

#include "plotglass/substrate/slug.hpp"

namespace {

TEST(Slug, AsciiWordsJoinedByDashes) {
  const std::pair<const char*, const char*> cases[] = {
      {"Dr. Jane O'Neil", "dr-jane-o-neil"}, {"A1  B2", "a1-b2"}, {"__x__", "x"},
      {"Zo\u00EB", "zo"},                   {"   ", "untitled"}, {"", "untitled"},
      {"\u00C9mile Zola", "mile-zola"},
  };
  for (const auto& [input, expected] : cases) EXPECT_EQ(plotglass::substrate::slug::slug(input), expected) << input;
}

}  // namespace
