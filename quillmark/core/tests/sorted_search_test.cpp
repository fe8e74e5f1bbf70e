/*
 * Compares the project's partition_point with the standard one for every size from 0 to 33 and
 * every split position.
 */
#include "quillmark/core/sorted_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using quillmark::core::sorted_search::partition_point;

TEST(SortedSearch, AgreesWithTheStandardPartitionPoint) {
  for (std::size_t size = 0; size <= 33; ++size) {
    std::vector<int> items(size);
    std::iota(items.begin(), items.end(), 0);
    // Splits -1 and 0 put no item before the point, and a split equal to size puts all of them
    // there.
    for (int split = -1; split <= static_cast<int>(size); ++split) {
      const auto before = [&](int item) { return item < split; };
      const auto expected = std::partition_point(items.begin(), items.end(), before) - items.begin();
      EXPECT_EQ(partition_point(std::span<const int>(items), before) - items.data(), expected)
          << size << " items, split " << split;
    }
  }
}

}  // namespace
