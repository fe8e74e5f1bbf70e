/*
 * Checks lemmatize and syllable_count against fixed tables, one row per word. The rows record the
 * exact strings and counts expected, including stems that are no dictionary word, such as buse for
 * buses. A change to the suffix or vowel rules shows up here as the rows it moves.
 */
#include <gtest/gtest.h>

#include "quillmark/core/text/lemma.hpp"
#include "quillmark/core/text/syllables.hpp"

namespace quillmark::core::text {
namespace {

TEST(Lemmatize, StripsPluralsAndPossessives) {
  struct Case {
    const char* word;
    const char* lemma;
  };
  const Case cases[] = {
      {"cities", "city"},     {"classes", "class"}, {"churches", "church"}, {"wishes", "wish"},
      {"boxes", "box"},       {"cats", "cat"},      {"glass", "glass"},     {"status", "status"},
      {"analysis", "analysis"}, {"john's", "john"}, {"bus", "bus"},         {"buses", "buse"},
      {"ties", "ty"},         {"its", "its"},       {"'s", ""},             {"cats's", "cat"},
  };
  // EXPECT_EQ carries on after a mismatch, and the streamed word names the row that failed.
  for (const Case& c : cases) EXPECT_EQ(lemmatize(c.word), c.lemma) << c.word;
}

TEST(SyllableCount, EstimatesFromVowelGroups) {
  struct Case {
    const char* word;
    std::size_t syllables;
  };
  // Words without a plain vowel group, digits and the empty string all expect 1, so callers can
  // divide by the count. Upper and lower case must agree, as lion and LION do.
  const Case cases[] = {
      {"the", 1},      {"cake", 1},     {"table", 2},    {"agree", 2},     {"boxes", 2},
      {"jumped", 1},   {"wanted", 2},   {"yellow", 2},   {"rhythm", 1},    {"Every", 3},
      {"everyone", 3}, {"lion", 2},     {"LION", 2},     {"1984", 1},      {"\u00E9t\u00E9", 1},
      {"", 1},         {"beautiful", 3}, {"don't", 1},   {"crwth", 1},     {"added", 2},
      // y opens no group as the first letter; a word past 48 bytes or with a
      // non-ASCII letter takes the general route.
      {"yearly", 2},   {"Yesterday", 3}, {"yyyy", 1},    {"xyz-abc", 2},   {"strengths", 1},
      {"Pneumonoultramicroscopicsilicovolcanoconiosisisms", 18},          {"Caf\u00E9teria", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(syllable_count(c.word), c.syllables) << c.word;
}

}  // namespace
}  // namespace quillmark::core::text
