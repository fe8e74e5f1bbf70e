/*
 * Checks that byte-based slicing of UTF-8 text never splits the two-byte character in the sample,
 * and that offsets beyond the end are accepted.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "plotglass/substrate/slices.hpp"

namespace {

namespace slices = plotglass::substrate::slices;

TEST(SafeSubstr, MovesBothEndsDownToBoundaries) {
  const std::string hello = "h\u00E9llo";  // é takes bytes 1 and 2
  // For {2, 4} the start lies inside the accented letter and moves down to 1, so bytes 1 to 3 are
  // returned.
  const std::tuple<std::size_t, std::size_t, const char*> cases[] = {
      {2, 4, "\u00E9l"}, {0, 0, ""}, {5, 90, "o"}, {6, 86, ""}, {7, 3, ""}, {0, 100, "h\u00E9llo"}, {1, 2, ""},
  };
  for (const auto& [start, end, expected] : cases) {
    EXPECT_EQ(slices::safe_substr(hello, start, end), expected) << start << ".." << end;
  }
}

TEST(TruncateStr, EndsAtACharacterBoundary) {
  const std::string hello = "h\u00E9llo";
  const std::pair<std::size_t, const char*> cases[] = {{2, "h"}, {3, "h\u00E9"}, {0, ""}, {100, "h\u00E9llo"}};
  for (const auto& [max, expected] : cases) EXPECT_EQ(slices::truncate_str(hello, max), expected) << max;
}

}  // namespace
