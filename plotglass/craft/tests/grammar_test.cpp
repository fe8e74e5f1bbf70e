/*
 * Runs `check` on short texts and compares what it returns with written-out findings. Most rules
 * sit in one table that goes through `expect_spans`, which reduces each finding to its kind name
 * and span. The later tests look at messages and replacements, at suggestions staying the same
 * over repeated calls, and at the kind names the table relies on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plotglass/craft/grammar.hpp"
#include "plotglass/substrate/wordfreq.hpp"

namespace {

using namespace plotglass::craft::grammar;

// Offsets count UTF-16 code units and `end` is exclusive: in "the the" the second word is 4 to 7.
struct Expected {
  const char* kind;
  std::uint32_t start;
  std::uint32_t end;
};

std::vector<Expected> spans_of(const std::vector<GrammarFinding>& findings) {
  std::vector<Expected> spans;
  // The bare pointer is kept after the view is gone, so `kind_name` has to give null-terminated
  // text that outlives the finding.
  for (const GrammarFinding& finding : findings)
    spans.push_back({kind_name(finding.kind).data(), finding.start, finding.end});
  return spans;
}

void expect_spans(const std::string& text, const std::vector<Expected>& expected) {
  const std::vector<Expected> actual = spans_of(check(text));
  // A failed ASSERT leaves only this helper: the loop never indexes past a shorter list, and the
  // remaining table rows still run.
  ASSERT_EQ(actual.size(), expected.size()) << text;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_STREQ(actual[i].kind, expected[i].kind) << text << " #" << i;
    EXPECT_EQ(actual[i].start, expected[i].start) << text << " #" << i;
    EXPECT_EQ(actual[i].end, expected[i].end) << text << " #" << i;
  }
}

TEST(Grammar, SpansOfEachPass) {
  struct Case {
    const char* text;
    std::vector<Expected> expected;
  };
  // A repetition covers the later word, and a whitespace finding covers the spaces after the
  // first, so "a   b" gives 2 to 4. Rows are compared by index, so order counts: by start, with a
  // repetition ahead of a spelling on the same word.
  const Case cases[] = {
      {"", {}},
      {"123 456", {}},
      {"the the", {{"repetition", 4, 7}}},
      {"The the", {{"repetition", 4, 7}}},
      {"the, the", {}},
      {"the-the", {}},
      {"the\nthe", {{"repetition", 4, 7}}},
      {"so so so", {{"repetition", 3, 5}, {"repetition", 6, 8}}},
      {"\u00c9t\u00e9 \u00e9t\u00e9", {{"spelling", 4, 7}}},  // only ASCII letters fold
      {"a  b", {{"whitespace", 2, 3}}},
      {"a   b", {{"whitespace", 2, 4}}},
      {"a\t\tb", {}},
      {"a\u00a0 b", {}},
      {"zqxwv", {{"spelling", 0, 5}}},
      {"Zqxwv zq zqx'w zqx\u2019w", {}},
      {"zqxwv zqxwv", {{"spelling", 0, 5}, {"repetition", 6, 11}, {"spelling", 6, 11}}},
      {"a  b zqxwv", {{"whitespace", 2, 3}, {"spelling", 5, 10}}},
      {"\U0001F600 the the", {{"repetition", 7, 10}}},  // the emoji takes two code units
      {"\u00e9 the the", {{"repetition", 6, 9}}},       // é takes one
      {"l33t well-known don't rock\u2019n\u2019roll", {}},
      // A closing apostrophe is not part of the word: ‘wrold’ is checked, and
      // the apostrophe between "dogs'" and "dogs" is no whitespace.
      {"\u2018wrold\u2019 and 'wrold'", {{"spelling", 1, 6}, {"spelling", 13, 18}}},
      {"the dogs' dogs", {}},
  };
  for (const Case& item : cases) expect_spans(item.text, item.expected);
}

TEST(Grammar, MessagesAndReplacements) {
  const std::vector<GrammarFinding> findings = check("The the  adress");
  ASSERT_EQ(findings.size(), 3u);
  EXPECT_EQ(findings[0].message, "Repeated word \u2018the\u2019.");
  EXPECT_TRUE(findings[0].replacements.empty());
  EXPECT_EQ(findings[1].message, "Multiple spaces.");
  // The span leaves out the first space, so replacing it with nothing turns two spaces into one.
  EXPECT_EQ(findings[1].replacements, std::vector<std::string>{""});
  EXPECT_EQ(findings[2].message, "\u2018adress\u2019 is not in the local dictionary.");
  ASSERT_FALSE(findings[2].replacements.empty());
  EXPECT_LE(findings[2].replacements.size(), 3u);
  EXPECT_EQ(findings[2].replacements[0], "address");
}

// Suggestions are kept between calls: a later call, and a case-folded
// spelling of the same word, get what the word list gives the lowered word;
// a word too long to be kept still gets its (empty) answer.
TEST(Grammar, SuggestionsKeptBetweenCallsAreTheListsOwn) {
  // The limit of 3 has to match the number of suggestions `check` asks for, or the lists differ in
  // length.
  const std::vector<std::string> expected = plotglass::substrate::wordfreq::spelling_suggestions("wrold", 3);
  ASSERT_FALSE(expected.empty());
  // "wROLD" keeps a small first letter because a capitalised unknown word, like "Zqxwv" in the
  // table, gives no finding.
  for (const char* text : {"the wrold", "a wrold", "wROLD"}) {
    const std::vector<GrammarFinding> findings = check(text);
    ASSERT_EQ(findings.size(), 1u) << text;
    EXPECT_EQ(findings[0].replacements, expected) << text;
  }
  const std::string long_word(100, 'q');
  for (int call = 0; call < 2; ++call) {
    const std::vector<GrammarFinding> findings = check(long_word);
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].kind, GrammarKind::Spelling);
    EXPECT_TRUE(findings[0].replacements.empty());
  }
}

TEST(Grammar, KindNames) {
  EXPECT_EQ(kind_name(GrammarKind::Spelling), "spelling");
  EXPECT_EQ(kind_name(GrammarKind::Repetition), "repetition");
  EXPECT_EQ(kind_name(GrammarKind::Whitespace), "whitespace");
  EXPECT_EQ(kind_name(GrammarKind::Capitalization), "capitalization");
}

}  // namespace
