#include "plotglass/craft/dialogue.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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
