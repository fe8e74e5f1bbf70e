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

// A value that says it holds `bytes`.
struct Block {
  std::string text;
  std::size_t bytes = 0;
  std::size_t memory_bytes() const { return bytes; }
};

using Cache = SharedCache<Block>;

// What an entry of a short key (held in the string itself) weighs.
constexpr std::size_t weight(std::size_t bytes) { return Cache::entry_bytes + bytes; }

TEST(SharedCache, BuildsEachKeyOnceWithinItsBudget) {
  Cache cache(weight(400) + weight(600));
  int builds = 0;
  const auto build = [&](const std::string& text, std::size_t bytes) {
    return [&builds, text, bytes] {
      ++builds;
      return std::make_shared<const Block>(Block{text, bytes});
    };
  };
  const auto first = cache.get("a", build("A", 400));
  EXPECT_EQ(cache.get("a", build("other", 400)), first);
  EXPECT_EQ(first->text, "A");
  cache.get("b", build("B", 600));
  EXPECT_EQ(builds, 2);
  EXPECT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache.held_bytes(), weight(400) + weight(600));
  // One byte more than the budget leaves: the cache is emptied first.
  cache.get("c", build("C", 1));
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_NE(cache.get("a", build("A again", 400)), first);
  EXPECT_EQ(builds, 4);
  EXPECT_EQ(cache.held_bytes(), weight(1) + weight(400));
}

TEST(SharedCache, AValueHeavierThanTheBudgetIsReturnedButNotKept) {
  Cache cache(weight(1000));
  cache.get("small", [] { return std::make_shared<const Block>(Block{"s", 10}); });
  int builds = 0;
  for (int call = 0; call < 2; ++call) {
    const auto value = cache.get("huge", [&] {
      ++builds;
      return std::make_shared<const Block>(Block{"H", 1001});
    });
    EXPECT_EQ(value->text, "H");
  }
  EXPECT_EQ(builds, 2);
  // Nothing was emptied for it either.
  EXPECT_EQ(cache.size(), 1u);
  EXPECT_EQ(cache.held_bytes(), weight(10));
  // A long key weighs its text: a value that fits alone is too heavy with it.
  const std::string long_key(2000, 'k');
  cache.get(long_key, [] { return std::make_shared<const Block>(Block{"L", 10}); });
  EXPECT_EQ(cache.size(), 1u);
}

TEST(SharedCache, AFailedBuildCachesNothing) {
  Cache cache(weight(4));
  EXPECT_THROW(cache.get("x", []() -> std::shared_ptr<const Block> { throw std::runtime_error("no"); }),
               std::runtime_error);
  EXPECT_EQ(cache.size(), 0u);
  EXPECT_EQ(cache.held_bytes(), 0u);
  EXPECT_EQ(cache.get("x", [] { return std::make_shared<const Block>(Block{"7", 4}); })->text, "7");
}

TEST(SharedCache, TheBudgetHoldsUnderManyDistinctKeysFromManyThreads) {
  const std::size_t budget = weight(5000);
  Cache cache(budget);
  std::atomic<bool> wrong{false};
  std::atomic<bool> over{false};
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 2000; ++i) {
        // Keys recur across threads; their values weigh 0 to 990 bytes.
        const int n = (i * 7 + t) % 600;
        const std::string key = std::to_string(n);
        const auto value = cache.get(key, [&] {
          return std::make_shared<const Block>(Block{"v" + key, std::size_t(n % 100) * 10});
        });
        if (value->text != "v" + key) wrong = true;
        if (cache.held_bytes() > budget) over = true;
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_FALSE(wrong);
  EXPECT_FALSE(over);
  EXPECT_GT(cache.size(), 0u);
  EXPECT_LE(cache.size(), budget / weight(0));
}

}  // namespace
