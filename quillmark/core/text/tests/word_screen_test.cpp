#include "quillmark/core/text/word_screen.hpp"

#include <gtest/gtest.h>

#include <string>

namespace quillmark::core::text {
namespace {

TEST(WordScreen, LetsEveryAddedWordThroughAndTurnsAwayWordsNoEntryResembles) {
  const std::string long_word = "l" + std::string(80, 'o') + "ng";
  WordScreen screen;
  for (const std::string& word : {std::string("a"), std::string("in"), std::string("the"), std::string("\u00e9t\u00e9"),
                                  long_word}) {
    screen.add(word);
  }
  screen.add("");

  const struct {
    std::string word;
    bool may_hold;
  } cases[] = {
      {"a", true},
      {"in", true},
      {"the", true},
      {"\u00e9t\u00e9", true},
      {long_word, true},
      {"", false},
      {"an", false},   // no two-byte entry starts with a and ends in n
      {"it", false},   // "in" ends in n
      {"tie", true},   // length, first and last byte of "the": let through
      {"thy", false},
      {"i", false},
      {"THE", true},   // upper case shares the slots of lower case: let through
      {"l" + std::string(70, 'x') + "g", true},  // lengths past 63 share one class
  };
  for (const auto& c : cases) EXPECT_EQ(screen.may_hold(c.word), c.may_hold) << c.word;
}

}  // namespace
}  // namespace quillmark::core::text
