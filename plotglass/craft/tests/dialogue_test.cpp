#include "plotglass/craft/dialogue.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/unicode/white_space.hpp"
#include "plotglass/substrate/regex.hpp"

namespace {

using namespace plotglass::craft::dialogue;
using Names = std::vector<std::string>;

// What a test checks of one line.
struct Expected {
  std::string quote;
  std::string speaker;
  std::string method;
  double confidence;
  std::optional<std::string> tag_verb = std::nullopt;
};

void expect_lines(const std::vector<DialogueLine>& actual, const std::vector<Expected>& expected,
                  const std::string& label) {
  ASSERT_EQ(actual.size(), expected.size()) << label;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string where = label + ", line " + std::to_string(i);
    EXPECT_EQ(actual[i].quote, expected[i].quote) << where;
    EXPECT_EQ(actual[i].speaker, expected[i].speaker) << where;
    EXPECT_EQ(actual[i].method, expected[i].method) << where;
    EXPECT_DOUBLE_EQ(actual[i].confidence, expected[i].confidence) << where;
    EXPECT_EQ(actual[i].tag_verb, expected[i].tag_verb) << where;
  }
}

struct Case {
  std::string text;
  Names known;
  std::vector<Expected> lines;
};

TEST(ExtractDialogue, AttributesEachQuoteByTheFirstRungThatFindsASpeaker) {
  const Names anna_ben{"Anna", "Ben"};
  const std::vector<Case> cases{
      {"\u201cHi,\u201d Anna said.", anna_ben, {{"Hi,", "Anna", "explicit_tag", 0.95, "said"}}},
      {"Ben asked, \u201cWhy?\u201d", anna_ben, {{"Why?", "Ben", "explicit_tag", 0.9, "asked"}}},
      {"\"Hello.\"", {}, {{"Hello.", "Unknown", "pattern", 0.0}}},
      // The name-and-verb try finds Anna although "Then Anna" resolves to nobody.
      {"\"Yes.\" Then Anna said nothing.", anna_ben, {{"Yes.", "Anna", "explicit_tag", 0.95, "said"}}},
      // A known Ann is not found inside Anna, and not looked for further on.
      {"\"Come,\" Anna said to Ann.", {"Ann"}, {{"Come,", "Unknown", "pattern", 0.0}}},
      {"\"Go,\" said John.", {"John Smith"}, {{"Go,", "John Smith", "explicit_tag", 0.95, "said"}}},
      {"\"Go,\" said Smith.", {"John Smith"}, {{"Go,", "Unknown", "pattern", 0.0}}},
      // The earliest name in the window speaks, whatever the list order.
      {"\u201cGo,\u201d said Ben to Anna.", anna_ben, {{"Go,", "Ben", "explicit_tag", 0.95, "said"}}},
      // A verb only in capitals is no tag: the name nearby still attributes.
      {"\"Stop,\" Anna SAID.", anna_ben, {{"Stop,", "Anna", "proximity", 0.65}}},
      {"\"Stop,\" she whispered to Ben.", anna_ben, {{"Stop,", "Ben", "explicit_tag", 0.95, "whispered"}}},
      // A tag on the next line does not count, nor does a name there.
      {"\"Hi.\"\nAnna said so.", anna_ben, {{"Hi.", "Unknown", "pattern", 0.0}}},
      // A blank known name occurs everywhere and so never matches.
      {"\"Hi,\" she said.", {"", " ", "Ben"}, {{"Hi,", "Unknown", "pattern", 0.0}}},
      {"\u2018I don\u2019t know,\u2019 Anna said.", anna_ben,
       {{"I don\u2019t know,", "Anna", "explicit_tag", 0.95, "said"}}},
      // Before a decimal digit the mark is an apostrophe too.
      {"\u2018Back in the \u201990s we danced,\u2019 Anna said.", anna_ben,
       {{"Back in the \u201990s we danced,", "Anna", "explicit_tag", 0.95, "said"}}},
      {"\u2018In \u2019\u0669\u0660 we met,\u2019 Anna said.", anna_ben,
       {{"In \u2019\u0669\u0660 we met,", "Anna", "explicit_tag", 0.95, "said"}}},
  };
  for (const Case& c : cases) expect_lines(extract_dialogue(c.text, 4, c.known), c.lines, c.text);
}

TEST(ExtractDialogue, LaterQuotesFallBackOnWhoSpokeBefore) {
  const Names names{"Anna", "Ben", "Cara", "Dan"};
  // Three blank bytes before a quote continue the previous speaker; a quote
  // right after a line feed does not.
  expect_lines(extract_dialogue("\"Hi,\" Anna said.\n\n   \"Still there?\"", 0, names),
               {{"Hi,", "Anna", "explicit_tag", 0.95, "said"}, {"Still there?", "Anna", "continuation", 0.5}},
               "continuation");
  expect_lines(extract_dialogue("\"Hi,\" Anna said.\n\"Still there?\"", 0, names),
               {{"Hi,", "Anna", "explicit_tag", 0.95, "said"}, {"Still there?", "Unknown", "pattern", 0.0}},
               "one recent speaker");
  expect_lines(extract_dialogue("   \"Hm.\"", 0, names), {{"Hm.", "Unknown", "pattern", 0.0}}, "no previous speaker");

  // The recent speakers keep the order they first spoke in, at most three.
  const auto tagged = [](const std::vector<std::string>& speakers) {
    std::string text;
    for (const std::string& speaker : speakers) text += "\"Line.\" " + speaker + " said.\n";
    return text + "\"And then?\"";
  };
  const std::vector<DialogueLine> abcab = extract_dialogue(tagged({"Anna", "Ben", "Cara", "Anna", "Ben"}), 0, names);
  EXPECT_EQ(abcab.back().speaker, "Cara");
  EXPECT_EQ(abcab.back().method, "pattern");
  EXPECT_DOUBLE_EQ(abcab.back().confidence, 0.45);
  // After A, B, C, A, D the list holds B, C, D: the rung proposes C, and a
  // second untagged quote, after C, proposes D.
  const std::vector<DialogueLine> abcad =
      extract_dialogue(tagged({"Anna", "Ben", "Cara", "Anna", "Dan"}) + "\n\"No.\"", 0, names);
  ASSERT_EQ(abcad.size(), 7u);
  EXPECT_EQ(abcad[5].speaker, "Cara");
  EXPECT_EQ(abcad[6].speaker, "Dan");
}

TEST(ExtractDialogue, ReportedSpeechFollowsEveryQuote) {
  const std::string text = "Anna told him the news. Zed told her nothing. \"Fine,\" Ben said.";
  expect_lines(extract_dialogue(text, 7, {"Anna", "Ben"}),
               {{"Fine,", "Ben", "explicit_tag", 0.95, "said"}, {"Anna told him", "Anna", "indirect_speech", 0.8}},
               "reported speech");
  EXPECT_TRUE(extract_dialogue("", 0, {"Anna"}).empty());

  // A capitalised word before a one-word name: the name's own word speaks.
  expect_lines(extract_dialogue("When Anna told him the news.", 0, {"Anna"}),
               {{"Anna told him", "Anna", "indirect_speech", 0.8}}, "capitalised word first");
  expect_lines(extract_dialogue("Then Miss Bingley told me so.", 0, {"Bingley"}),
               {{"Bingley told me", "Bingley", "indirect_speech", 0.8}}, "two capitalised words first");
  expect_lines(extract_dialogue("Then Miss Bingley told me so.", 0, {"Miss Bingley"}),
               {{"Miss Bingley told me", "Miss Bingley", "indirect_speech", 0.8}}, "whole name first");
  EXPECT_TRUE(extract_dialogue("When Zed told her.", 0, {"Anna"}).empty());
  for (const DialogueLine& line : extract_dialogue("\"A.\" \"B.\" Anna told us.", 7, {"Anna"}))
    EXPECT_EQ(line.scene_id, 7u);
}

TEST(FindQuotes, PairsMarksOfEachStyleAndOrdersByStart) {
  const std::vector<Quote> quotes =
      find_quotes("\u201cShe said \u2018no\u2019 twice,\u201d he wrote. \"  \" \"Two\nlines \" \"unpaired");
  ASSERT_EQ(quotes.size(), 3u);
  EXPECT_EQ(quotes[0].text, "She said \u2018no\u2019 twice,");
  EXPECT_EQ(quotes[0].start, 0u);
  EXPECT_EQ(quotes[1].text, "no");
  EXPECT_EQ(quotes[2].text, "Two\nlines");
  // The straight marks pair left to right: the blank passage gives nothing.
  EXPECT_LT(quotes[1].start, quotes[2].start);
}

// The passages as one unanchored search per style finds them: every opening
// mark that never closes is tried to the text's end.
std::vector<Quote> quotes_by_unanchored_search(std::string_view text) {
  namespace regex = plotglass::substrate::regex;
  static const std::array<regex::Regex, 3> patterns{
      regex::Regex::compile("\u201c([^\u201d]*+)\u201d"),
      regex::Regex::compile("\"([^\"]*+)\""),
      regex::Regex::compile("\u2018((?:[^\u2019]|\u2019(?=[\\p{Alphabetic}\\p{Nd}]))*+)\u2019"),
  };
  std::vector<Quote> quotes;
  for (const regex::Regex& pattern : patterns) {
    for (regex::Matches match(pattern, text); match.next();) {
      const regex::Span inner = *match.captures().group(1);
      const common::ByteRange trimmed = common::unicode::trim_white_space(text, inner.start, inner.end);
      if (trimmed.start == trimmed.end) continue;
      quotes.push_back({std::string(text.substr(trimmed.start, trimmed.end - trimmed.start)),
                        match.captures().span().start, match.captures().span().end});
    }
  }
  std::ranges::sort(quotes, {}, &Quote::start);
  return quotes;
}

TEST(FindQuotes, FindsWhatAnUnanchoredSearchFinds) {
  // Every text of up to five marks, letters, digits and spaces.
  const std::array<std::string_view, 8> pieces{"\u201c", "\u201d", "\"", "\u2018", "\u2019", "a", "9", " "};
  std::vector<std::string> texts{""};
  for (std::size_t length = 0, from = 0; length < 5; ++length) {
    const std::size_t to = texts.size();
    for (std::size_t i = from; i < to; ++i)
      for (const std::string_view piece : pieces) texts.push_back(texts[i] + std::string(piece));
    from = to;
  }
  for (const std::string& text : texts) {
    const std::vector<Quote> expected = quotes_by_unanchored_search(text);
    const std::vector<Quote> actual = find_quotes(text);
    ASSERT_EQ(actual.size(), expected.size()) << text;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(actual[i].text, expected[i].text) << text;
      EXPECT_EQ(actual[i].start, expected[i].start) << text;
      EXPECT_EQ(actual[i].end, expected[i].end) << text;
    }
  }
}

TEST(SpeechTag, VerbsAndNames) {
  EXPECT_EQ(extract_verb_from_window(" Anna Asked, then murmured"), "murmured");
  EXPECT_EQ(extract_verb_from_window("unsaid"), std::nullopt);
  EXPECT_EQ(match_speech_tag(" said Anna Lee", {"Anna Lee"}), "Anna Lee");
  EXPECT_EQ(match_speech_tag(" said the old man", {"Anna"}), std::nullopt);
  EXPECT_EQ(resolve_name("JOHN", {"Johnny", "John Smith"}), "John Smith");
  EXPECT_EQ(resolve_name("Smith", {"John Smith"}), std::nullopt);
  EXPECT_EQ(resolve_name("Anna", {""}), std::nullopt);
  EXPECT_EQ(speech_verbs().size(), 35u);
}

}  // namespace
