/*
 * Checks a cache that holds a limited number of entries and calls the supplied function only on a
 * miss. The tests count those calls, fill the cache past its limit, then share one cache between
 * threads.
 */
#include "plotglass/substrate/bounded_cache.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using plotglass::substrate::BoundedCache;

TEST(BoundedCache, ComputesOnceThenKeeps) {
  BoundedCache<std::string> cache(4, 8);
  int computed = 0;
  // Each call to the returned function raises the shared counter, so the counter tells misses from
  // hits.
  const auto exclaim = [&](std::string key) {
    return [&computed, key] {
      ++computed;
      return key + "!";
    };
  };
  EXPECT_EQ(cache.get("teh", exclaim("teh")), "teh!");
  // A second computation would give "other!", so the old value proves the hit.
  EXPECT_EQ(cache.get("teh", exclaim("other")), "teh!");
  EXPECT_EQ(computed, 1);
  // A key over the byte limit is computed every time and never kept.
  EXPECT_EQ(cache.get("ninebytes", exclaim("ninebytes")), "ninebytes!");
  EXPECT_EQ(cache.get("ninebytes", exclaim("ninebytes")), "ninebytes!");
  EXPECT_EQ(computed, 3);
  EXPECT_EQ(cache.size(), 1u);
}

TEST(BoundedCache, ForgetsEverythingOnceFull) {
  BoundedCache<int> cache(3, 8);
  for (int i = 0; i < 3; ++i) cache.get(std::to_string(i), [i] { return i; });
  EXPECT_EQ(cache.size(), 3u);
  // The fourth key meets a full cache of three: the old entries go and only "3" stays.
  EXPECT_EQ(cache.get("3", [] { return 3; }), 3);
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.get("0", [] { return -1; }), -1);  // computed afresh
}

TEST(BoundedCache, SharedBetweenThreadsStaysBounded) {
  BoundedCache<std::string> cache(50, 16);
  std::atomic<bool> wrong{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        // 7 and 120 share no factor, so each thread goes through all 120 keys, more than the 50
        // that fit, and the cache has to empty itself while others read it.
        const std::string key = std::to_string((i * 7 + t) % 120);
        if (cache.get(key, [&] { return "v" + key; }) != "v" + key) wrong = true;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(wrong);
  EXPECT_LE(cache.size(), 50u);
}

}  // namespace
