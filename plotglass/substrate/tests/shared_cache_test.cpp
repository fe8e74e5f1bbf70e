#include "plotglass/substrate/shared_cache.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using plotglass::substrate::SharedCache;

TEST(SharedCache, BuildsEachKeyOnceWithinItsWeight) {
  SharedCache<std::string> cache(10);
  int builds = 0;
  const auto build = [&](const std::string& text) {
    return [&builds, text] {
      ++builds;
      return std::make_shared<const std::string>(text);
    };
  };
  const auto first = cache.get("a", 4, build("A"));
  EXPECT_EQ(cache.get("a", 4, build("other")), first);
  EXPECT_EQ(*first, "A");
  cache.get("b", 6, build("B"));
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(cache.size(), 2u);
  // One weight more than the capacity leaves: the cache is emptied first.
  cache.get("c", 1, build("C"));
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_NE(cache.get("a", 4, build("A again")), first);
  EXPECT_EQ(builds, 4);
  // Heavier than the whole capacity: built every time, never held.
  cache.get("huge", 11, build("H"));
  cache.get("huge", 11, build("H"));
  EXPECT_EQ(builds, 6);
  EXPECT_EQ(cache.size(), 2u);
}

TEST(SharedCache, AFailedBuildCachesNothing) {
  SharedCache<int> cache(4);
  EXPECT_THROW(cache.get("x", 1, []() -> std::shared_ptr<const int> { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(*cache.get("x", 1, [] { return std::make_shared<const int>(7); }), 7);
}

TEST(SharedCache, SharedBetweenThreadsStaysBounded) {
  SharedCache<std::string> cache(50);
  std::atomic<bool> wrong{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        const std::string key = std::to_string((i * 7 + t) % 120);
        const auto value = cache.get(key, 1, [&] { return std::make_shared<const std::string>("v" + key); });
        if (*value != "v" + key) wrong = true;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(wrong);
  EXPECT_LE(cache.size(), 50u);
}

}  // namespace
