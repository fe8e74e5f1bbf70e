/*
 * Checks, by looking at vector capacities, that a thread's spare buffers pass from one holder to
 * the next, stay apart for nested holders and other threads, and are dropped above the byte bound.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "common/memory/thread_spare.hpp"

namespace {

using common::memory::ThreadSpare;

struct Numbers {
  std::vector<int> values;
  friend std::size_t room_bytes(const Numbers& numbers) { return common::memory::room_bytes_of(numbers.values); }
};

constexpr std::size_t most_kept = 1024;
using Kept = ThreadSpare<Numbers, most_kept>;

std::size_t room_of_next() {
  const Kept next;
  return next->values.capacity();
}

TEST(ThreadSpare, TheNextHolderGetsTheLastOnesBuffersAndANestedOneItsOwn) {
  {
    Kept first;
    first->values.assign(100, 7);
    const Kept nested;
    EXPECT_EQ(nested->values.capacity(), 0u);
  }
  {
    Kept second;
    EXPECT_EQ(second->values, std::vector<int>(100, 7));  // as the last holder left them
    second->values.clear();
  }
  // clear() empties the vector but keeps its capacity, so the room for 100 ints survives.
  EXPECT_GE(room_of_next(), 100u);
  // Another thread has its own.
  std::size_t there = 1;
  std::thread([&] { there = room_of_next(); }).join();
  EXPECT_EQ(there, 0u);
}

TEST(ThreadSpare, BuffersAboveTheBoundAreLetGo) {
  {
    Kept big;
    // With 4-byte ints this is 257 elements, 1028 bytes, just past the bound; the 256 below fill
    // it exactly and are kept.
    big->values.resize(most_kept / sizeof(int) + 1);
  }
  EXPECT_EQ(room_of_next(), 0u);
  {
    Kept fits;
    fits->values.resize(most_kept / sizeof(int));
  }
  EXPECT_EQ(room_of_next(), most_kept / sizeof(int));
}

}  // namespace
