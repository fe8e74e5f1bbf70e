/*
 * Exercises the string table and the set built on it: growth, lookup of present and absent keys,
 * the difference between the two ways to insert, and keys of unusual length. Pointers returned by
 * the table are read before the next insertion, because growth moves the slots.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "quillmark/core/lexicon/flat_string_map.hpp"

namespace {

using quillmark::core::lexicon::FlatStringMap;
using quillmark::core::lexicon::FlatStringSet;

// With at most half the slots in use, the table starts at 16 slots, doubles at the ninth key and
// ends at 16384 for 5000 keys, so entries are rehashed many times.
TEST(FlatStringMap, KeepsEveryEntryAcrossGrowth) {
  FlatStringMap<std::size_t> map;
  // No slots exist yet, so find must return before it computes a position.
  EXPECT_EQ(map.find("absent"), nullptr);
  for (std::size_t i = 0; i < 5000; ++i) {
    const auto [value, inserted] = map.try_emplace("word" + std::to_string(i), i);
    EXPECT_TRUE(inserted);
    EXPECT_EQ(*value, i);
  }
  EXPECT_EQ(map.size(), 5000u);
  for (std::size_t i = 0; i < 5000; ++i) {
    const std::size_t* value = map.find("word" + std::to_string(i));
    ASSERT_NE(value, nullptr) << i;
    EXPECT_EQ(*value, i);
  }
  EXPECT_EQ(map.find("word5000"), nullptr);
  EXPECT_EQ(map.find("word"), nullptr);

  // An ordered map collects the entries because the visiting order is unspecified; its size shows
  // that no key was left out.
  std::map<std::string, std::size_t> visited;
  map.for_each([&](std::string_view key, std::size_t value) { visited.emplace(key, value); });
  EXPECT_EQ(visited.size(), 5000u);
  EXPECT_EQ(visited.at("word4321"), 4321u);
}

TEST(FlatStringMap, InsertKeepsAndAssignReplaces) {
  FlatStringMap<std::string> map;
  map.reserve(100);
  // The empty key occupies a slot like other keys, since a free slot is marked by its hash and not
  // by a length of 0.
  EXPECT_TRUE(map.try_emplace("", "empty key").second);
  EXPECT_FALSE(map.try_emplace("", "again").second);
  EXPECT_EQ(*map.find(""), "empty key");
  map.insert_or_assign("caf\u00e9", "first");
  map.insert_or_assign("caf\u00e9", "second");
  EXPECT_EQ(*map.find("caf\u00e9"), "second");
  EXPECT_EQ(map.find("cafe"), nullptr);
  // Keys above 16 bytes take the block loop of StringHash.
  const std::string long_key(300, 'x');
  map.insert_or_assign(long_key, "long");
  EXPECT_EQ(*map.find(long_key), "long");
  EXPECT_EQ(map.find(std::string(299, 'x')), nullptr);
  EXPECT_EQ(map.size(), 3u);
}

TEST(FlatStringSet, Membership) {
  FlatStringSet set;
  EXPECT_TRUE(set.empty());
  EXPECT_TRUE(set.insert("a"));
  EXPECT_FALSE(set.insert("a"));
  EXPECT_TRUE(set.insert("ab"));
  EXPECT_TRUE(set.contains("a"));
  // The shared key buffer now reads "aab", so "b" occurs in it but is not a key.
  EXPECT_FALSE(set.contains("b"));
  EXPECT_EQ(set.size(), 2u);
}

}  // namespace
