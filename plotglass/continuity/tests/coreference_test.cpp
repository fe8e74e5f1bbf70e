/*
 * Checks how pronouns are tied to characters and how a character's gender is guessed from nearby
 * pronouns. Small helpers unwrap the successful result and turn pronoun mentions into short
 * strings, so table rows can state an offset, a name and a confidence at once. Resolution is
 * tested with no gender map, with an empty one and with known genders, because confidence depends
 * on which is given. Offsets and distances are in bytes, so the padding and the accented letters
 * in the inputs are exact and must not be reworded freely.
 */
#include "plotglass/continuity/coreference.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

namespace coreference = plotglass::continuity::coreference;
using coreference::GenderMap;
using Strings = std::vector<std::string>;

// An error result makes std::get throw, which fails the calling test; tests that expect an error
// call the library function directly.
coreference::CorefResult resolve(std::string_view text, const Strings& names, const std::optional<GenderMap>& genders) {
  return std::get<coreference::CorefResult>(coreference::resolve(text, names, genders));
}

GenderMap gender_map(const Strings& texts, const Strings& names) {
  return std::get<GenderMap>(coreference::build_character_gender_map(texts, names));
}

// A pronoun mention as "text start -> name confidence", or "-> none".
std::string describe(const coreference::Mention& m) {
  // to_string rounds to six decimals before the cut to four characters, so 0.85 prints as "0.85"
  // even if the sum behind it is off in the last bits. An unresolved pronoun prints "0" whatever
  // its confidence, so that value is not checked.
  return m.text + " " + std::to_string(m.start) + " -> " + (m.resolved_to ? *m.resolved_to : "none") + " " +
         (m.resolved_to ? std::to_string(m.confidence).substr(0, 4) : "0");
}

// Name mentions are left out, which lets a row list its pronouns alone.
Strings pronouns_of(const coreference::CorefResult& result) {
  Strings out;
  for (const auto& m : result.mentions) {
    if (m.is_pronoun) out.push_back(describe(m));
  }
  return out;
}

// Padding that puts a pronoun at an exact byte distance from a name.
std::string spaces(std::size_t n) { return std::string(n, ' '); }

GenderMap tom_male() { return GenderMap{{"Tom", "male"}}; }

// "They" shows how much the map matters: with Tom known as male and Anna as female it stays
// unresolved, while a lone Tom without a map takes it at 0.40. A character marked "neutral" takes
// neither "He" nor "They".
TEST(Coreference, ResolvesPronounsByGenderDistanceAndParagraph) {
  struct Case {
    std::string text;
    Strings names;
    std::optional<GenderMap> genders;
    Strings expected;
  };
  // Hides the function of the same name for the rest of this test.
  const GenderMap tom_male{{"Tom", "male"}};
  // Several rows differ in one thing, so a changed figure points to one rule: knowing Anna's
  // gender lifts "She" from 0.55 to 0.85. The padded rows sit on both sides of a limit. "Tom" is 3
  // bytes, so 76 spaces put "he" at 79 for 0.85, and 77 put it at 80 for 0.70. Across a paragraph
  // break 5 + 295 = 300 still resolves, and 301 does not.
  const std::vector<Case> cases = {
      {"Anna walked in. She smiled.", {"Anna"}, std::nullopt, {"She 16 -> Anna 0.55"}},
      {"Anna walked in. She smiled.", {"Anna"}, GenderMap{{"Anna", "female"}}, {"She 16 -> Anna 0.85"}},
      {"Anna walked in. He smiled.", {"Anna"}, GenderMap{{"Anna", "female"}}, {"He 16 -> none 0"}},
      {"Tom lost his keys.", {"Tom"}, tom_male, {"his 9 -> Tom 0.40"}},
      {"Anna hurt herself.", {"Anna"}, GenderMap{{"Anna", "female"}}, {"herself 10 -> Anna 0.40"}},
      // The reflexive takes the first name of its own sentence, not the nearest.
      {"Bill, Tom thought, hurt himself.",
       {"Tom", "Bill"},
       GenderMap{{"Tom", "male"}, {"Bill", "male"}},
       {"himself 24 -> Bill 0.40"}},
      {"Tom sat.\n\nHe slept.", {"Tom"}, tom_male, {"He 10 -> Tom 0.70"}},
      {"Tom sat.\n\nHe slept.", {"Tom"}, GenderMap{}, {"He 10 -> Tom 0.35"}},
      // A known gender across a break beats an unknown one in the paragraph.
      {"Tom sat.\n\nBea said he left.", {"Tom", "Bea"}, tom_male, {"he 19 -> Tom 0.70"}},
      {"When he arrived, Tom sat down.", {"Tom"}, tom_male, {"he 5 -> Tom 0.30"}},
      {"Tom and Anna left. They smiled.",
       {"Tom", "Anna"},
       GenderMap{{"Tom", "male"}, {"Anna", "female"}},
       {"They 19 -> none 0"}},
      {"Tom and Anna left. They smiled.", {"Tom"}, std::nullopt, {"They 19 -> Tom 0.40"}},
      {"Sam smiled. He left. They waved.",
       {"Sam"},
       GenderMap{{"Sam", "neutral"}},
       {"He 12 -> none 0", "They 21 -> none 0"}},
      // Byte distance from the name's first byte.
      {"Tom" + spaces(76) + "he", {"Tom"}, tom_male, {"he 79 -> Tom 0.85"}},
      {"Tom" + spaces(77) + "he", {"Tom"}, tom_male, {"he 80 -> Tom 0.70"}},
      {"Tom" + spaces(197) + "he", {"Tom"}, tom_male, {"he 200 -> Tom 0.45"}},
      {"Tom\n\n" + spaces(295) + "he", {"Tom"}, tom_male, {"he 300 -> Tom 0.45"}},
      {"Tom\n\n" + spaces(296) + "he", {"Tom"}, tom_male, {"he 301 -> none 0"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pronouns_of(resolve(c.text, c.names, c.genders)), c.expected) << c.text;
  }
}

TEST(Coreference, CountsMentionsAndTheResolutionRate) {
  const auto resolved = resolve("Anna walked in. She smiled.", {"Anna", "Bea"}, std::nullopt);
  // Anna's 2 is her name plus the "She" resolved to her; Bea never appears but is still listed,
  // with 0.
  EXPECT_EQ(resolved.character_mentions, (std::unordered_map<std::string, std::size_t>{{"Anna", 2}, {"Bea", 0}}));
  EXPECT_DOUBLE_EQ(resolved.pronoun_resolution_rate, 1.0);
  const auto unresolved =
      resolve("Anna walked in. He smiled.", {"Anna"}, GenderMap{{"Anna", "female"}});
  // The unresolved "He" counts for nobody, which leaves the name alone.
  EXPECT_EQ(unresolved.character_mentions.at("Anna"), 1u);
  EXPECT_DOUBLE_EQ(unresolved.pronoun_resolution_rate, 0.0);
  const auto empty = resolve("", {"Anna"}, std::nullopt);
  EXPECT_TRUE(empty.mentions.empty());
  // A text without pronouns has a rate of 1, not a division by zero.
  EXPECT_DOUBLE_EQ(empty.pronoun_resolution_rate, 1.0);
}

TEST(Coreference, NameMentionsAreOffsetsAndBytesOfTheGivenText) {
  // "İ" lowercases to three bytes: offsets must still refer to this text.
  const std::string text = "İ ANNA walked in. She smiled.";
  const auto result = resolve(text, {"Anna"}, std::nullopt);
  ASSERT_EQ(result.mentions.size(), 2u);
  // The first letter takes two bytes and the space one, so the name starts at 3. An offset taken
  // from the lowercased text would be 4.
  EXPECT_EQ(result.mentions[0].start, 3u);
  EXPECT_EQ(result.mentions[0].text, "ANNA");
  // The text keeps the spelling found, while the resolved name is the one from the list.
  EXPECT_EQ(result.mentions[0].resolved_to, "Anna");
  EXPECT_EQ(describe(result.mentions[1]), "She 19 -> Anna 0.55");
}

TEST(Coreference, UnusualNames) {
  // A name that is a pronoun: the name mention comes first at the same start.
  const auto he = resolve("He left.", {"He"}, std::nullopt);
  // The same two letters yield both a name mention and a pronoun mention, and neither replaces the
  // other.
  ASSERT_EQ(he.mentions.size(), 2u);
  EXPECT_FALSE(he.mentions[0].is_pronoun);
  EXPECT_EQ(he.mentions[0].start, 0u);
  EXPECT_TRUE(he.mentions[1].is_pronoun);
  EXPECT_EQ(he.mentions[1].start, 0u);

  // An empty name stands nowhere; a repeated name is one character.
  const auto odd = resolve("Tom waved. They left.", {"", "Tom", "Tom"}, GenderMap{{"", "male"}});
  EXPECT_EQ(pronouns_of(odd), (Strings{"They 11 -> Tom 0.40"}));
  EXPECT_EQ(odd.mentions.size(), 2u);
  // Tom's 2 is one name and one "They"; counting the repeated entry separately would give more.
  // The empty name keeps an entry with 0.
  EXPECT_EQ(odd.character_mentions, (std::unordered_map<std::string, std::size_t>{{"", 0}, {"Tom", 2}}));
}

TEST(Coreference, NamesEndingInPunctuationStandAsWholeWords) {
  // An ordinary regex word boundary needs a word character on one side, and between the final "."
  // and a space there is none, so such a name needs its own treatment at the edges.
  const auto junior = resolve("Sammy Jr. left. He slept.", {"Sammy Jr."}, GenderMap{{"Sammy Jr.", "male"}});
  ASSERT_EQ(junior.mentions.size(), 2u);
  EXPECT_FALSE(junior.mentions[0].is_pronoun);
  EXPECT_EQ(junior.mentions[0].start, 0u);
  EXPECT_EQ(describe(junior.mentions[1]), "He 16 -> Sammy Jr. 0.85");
  EXPECT_EQ(junior.character_mentions.at("Sammy Jr."), 2u);
  // Still whole words only: no "Tom" inside "Tomorrow", no "(Ann)" glued to a letter.
  EXPECT_EQ(resolve("Tomorrow he left.", {"Tom"}, tom_male()).character_mentions.at("Tom"), 0u);
  EXPECT_EQ(resolve("x(Ann) and (Ann).", {"(Ann)"}, std::nullopt).character_mentions.at("(Ann)"), 1u);
  // "he", "He" and "His" reach the three pronouns needed, but only if the name itself is found.
  EXPECT_EQ(gender_map({"Sammy Jr. said he was tired. He slept. His dog barked."}, {"Sammy Jr."}).at("Sammy Jr."),
            "male");
}

TEST(Coreference, ANameTooLongForAPatternIsInvalidInput) {
  // 1 << 20 is 1048576, the byte count in the expected message, and the long name's index in the
  // list is 1.
  const Strings names = {"Tom", std::string(1 << 20, 'a')};
  const auto resolved = coreference::resolve("Tom left.", names, std::nullopt);
  // The whole call fails although "Tom" alone would be searchable and the long name does not occur
  // in the text.
  ASSERT_TRUE(std::holds_alternative<plotglass::substrate::error::Error>(resolved));
  const std::string message = plotglass::substrate::error::to_string(std::get<plotglass::substrate::error::Error>(resolved));
  EXPECT_EQ(message, "invalid input: names[1] is too long to search for (1048576 bytes)");
  const auto genders = coreference::build_character_gender_map({"Tom left."}, names);
  ASSERT_TRUE(std::holds_alternative<plotglass::substrate::error::Error>(genders));
  // Both entry points must reject the list with the same words.
  EXPECT_EQ(plotglass::substrate::error::to_string(std::get<plotglass::substrate::error::Error>(genders)), message);
}

TEST(Coreference, RepeatedCallsWithOneCastAgree) {
  // The second call of each list finds its patterns compiled; lists that differ
  // only in order or repeats are lists of their own.
  const std::string text = "Anna met Tom. She smiled at him.";
  for (const Strings& names : {Strings{"Anna", "Tom"}, Strings{"Tom", "Anna"}, Strings{"Anna", "Tom", "Anna"}}) {
    const auto first = resolve(text, names, std::nullopt);
    const auto again = resolve(text, names, std::nullopt);
    // A reused set of patterns must not change offsets, names, confidence or counts.
    EXPECT_EQ(pronouns_of(again), pronouns_of(first));
    EXPECT_EQ(again.character_mentions, first.character_mentions);
  }
  // This name list was used above without genders. The 0.85 shows that a later call follows its
  // own gender map and not an earlier answer.
  EXPECT_EQ(pronouns_of(resolve(text, {"Anna", "Tom"}, GenderMap{{"Anna", "female"}, {"Tom", "male"}})),
            (Strings{"She 14 -> Anna 0.85", "him 28 -> Tom 0.85"}));
}

TEST(CharacterGenderMap, ThreeOrMoreGenderedPronounsNearTheNameDecide) {
  struct Case {
    Strings texts;
    Strings names;
    GenderMap expected;
  };
  // "he, him, her" is 2 to 1 and decides for male, while 2 to 2 stays unknown and "They" adds
  // nothing. Counts add up across texts: Anna gets 1 from the first and 2 from the third, but
  // nothing from the text that lacks her name. In the row with Tom listed twice, two pronouns
  // counted double would make 4 and wrongly pass the threshold of three.
  const std::vector<Case> cases = {
      {{"Tom said he was tired. He slept. His dog barked."}, {"Tom"}, {{"Tom", "male"}}},
      {{"Tom said he was tired."}, {"Tom"}, {{"Tom", "unknown"}}},
      {{"Tom: he, him, her."}, {"Tom"}, {{"Tom", "male"}}},
      {{"Tom: he, him, her, she. They."}, {"Tom"}, {{"Tom", "unknown"}}},
      {{"Anna, she said.", "she", "Anna said she and she"}, {"Anna"}, {{"Anna", "female"}}},
      {{"Anna: she, hers, herself."}, {"Anna", "anna"}, {{"Anna", "female"}, {"anna", "female"}}},
      // 200 bytes around the name: the window starting one byte later cuts
      // the first "he" to "e".
      {{"he he he" + spaces(192) + "Tom"}, {"Tom"}, {{"Tom", "male"}}},
      {{"he he he" + spaces(193) + "Tom"}, {"Tom"}, {{"Tom", "unknown"}}},
      // A repeated name counts its pronouns once.
      {{"Tom said he was tired. He slept."}, {"Tom", "Tom"}, {{"Tom", "unknown"}}},
      {{}, {"Tom"}, {{"Tom", "unknown"}}},
      {{"He said."}, {}, {}},
  };
  for (const Case& c : cases) {
    // One row has no texts, so the failure message must not read the first one unconditionally.
    EXPECT_EQ(gender_map(c.texts, c.names), c.expected)
        << (c.texts.empty() ? "" : c.texts[0]);
  }
}

TEST(CharacterGenderMap, WindowsSnapToCharacterBoundaries) {
  // 200 bytes before and after "Tom" (at 201) fall inside an "é" (two bytes).
  const std::string text = "é she she she " + std::string(185, 'x') + " Tom " + std::string(198, 'y') + "é tail";
  // Tom starts at 201, so the window would begin at byte 1, the second half of the first "é". He
  // ends at 204, and 204 + 200 = 404 is the second half of the last one. The three "she" are just
  // enough, so losing one at the edge would give "unknown".
  EXPECT_EQ(gender_map({text}, {"Tom"}).at("Tom"), "female");
}

}  // namespace
