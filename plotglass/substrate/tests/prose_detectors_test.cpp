/*
 * Checks detectors that report prose problems as a kind, an excerpt, a message and the number
 * passed in by the caller. One looks for long words repeated within a window of words; another
 * looks for telling phrases in two passes that share one capped list; a regular expression finds
 * passive forms. The helpers build texts of an exact word count from fillers that raise no echo
 * themselves, so a reported echo comes from the words a test planted.
 */
#include <gtest/gtest.h>

#include <set>

#include "plotglass/substrate/prose_detectors.hpp"

namespace {

namespace prose_detectors = plotglass::substrate::prose_detectors;
using prose_detectors::ProseIssue;

// Distinct four-letter words, too short to be counted as echoes.
std::string filler(std::size_t i) {
  static const char* const letters = "bcdfghjk";
  // Writes i as three base-8 digits, lowest first: 10 gives digits 2, 1, 0 and so "mdcb". The
  // words repeat after 512, well above the 260 used here.
  return std::string{'m', letters[i % 8], letters[(i / 8) % 8], letters[(i / 64) % 8]};
}

// `count` words: the given ones first, then fillers.
std::vector<std::string> padded(std::vector<std::string> words, std::size_t count) {
  // The filler depends on the position, so two lists padded to the same length get the same
  // fillers after equally many given words.
  for (std::size_t i = words.size(); i < count; ++i) words.push_back(filler(i));
  return words;
}

// Joins at most `count` words, which also lets a test build the opening words that an excerpt
// should show.
std::string joined(const std::vector<std::string>& words, std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count && i < words.size(); ++i) {
    if (i > 0) text.push_back(' ');
    text += words[i];
  }
  return text;
}

std::string words_text(std::vector<std::string> words, std::size_t count) {
  return joined(padded(std::move(words), count), count);
}

std::set<std::string> echoed_words(const std::vector<ProseIssue>& issues) {
  std::set<std::string> words;
  for (const auto& issue : issues) {
    // Takes the text between the first two single quotes of the message: "The word 'whisper'
    // appears" gives "whisper". A change to the quoting in the message breaks this.
    const std::size_t open = issue.message.find('\'');
    words.insert(issue.message.substr(open + 1, issue.message.find('\'', open + 1) - open - 1));
  }
  return words;
}

TEST(DetectWordEchoes, ReportsALongWordSeenThreeTimesInAWindow) {
  EXPECT_TRUE(prose_detectors::detect_word_echoes("", 0).empty());
  // Accented letters, digits and dashes form no words, so this text counts as empty.
  EXPECT_TRUE(prose_detectors::detect_word_echoes("\u00E9\u00E9 123 \u2014", 0).empty());

  const std::vector<std::string> forty = padded({"whisper", "Whisper", "WHISPER"}, 40);
  // The three spellings count as one word, and the 7 comes back unchanged in the issue.
  const auto issues = prose_detectors::detect_word_echoes(joined(forty, 40), 7);
  ASSERT_EQ(issues.size(), 1u);
  // The excerpt is made from the lowercased words, the first 30 of them followed by "...".
  const std::vector<std::string> lowered = padded({"whisper", "whisper", "whisper"}, 40);
  EXPECT_EQ(issues[0], (ProseIssue{"word_echo", joined(lowered, 30) + "...",
                                   "The word 'whisper' appears 3 times in a short span. Consider using synonyms or "
                                   "restructuring.",
                                   7}));

  EXPECT_TRUE(prose_detectors::detect_word_echoes(words_text({"whisper", "whisper"}, 40), 0).empty());
  // "dark" is too short. "their" and "would" are as long as "amber", which is reported in a later
  // test, so they are left out for what they are and not for their length.
  EXPECT_TRUE(prose_detectors::detect_word_echoes(words_text({"dark", "dark", "dark", "their", "their", "their", "would",
                                                   "would", "would"}, 40), 0).empty());
  // Accented letters split words: "café" counts as "caf", too short.
  EXPECT_TRUE(prose_detectors::detect_word_echoes(words_text({"caf\u00E9s", "caf\u00E9s", "caf\u00E9s"}, 40), 0).empty());
}

TEST(DetectWordEchoes, WindowsOfAHundredWordsEveryFifty) {
  // "lantern" in words 0-2 shows in the windows at 0 only; "harbor" at 60, 70,
  // 80 shows in the windows at 0 and 50 but is reported once; "meadow" at
  // 200-202 lies in the window at 150 of 250 words; "castle" past the last
  // full window (words 250+ of 260) is never examined.
  std::vector<std::string> words = padded({}, 260);
  for (std::size_t i : {0, 1, 2}) words[i] = "lantern";
  for (std::size_t i : {60, 70, 80}) words[i] = "harbor";
  for (std::size_t i : {200, 201, 202}) words[i] = "meadow";
  for (std::size_t i : {252, 255, 258}) words[i] = "castle";
  // The list already has 260 words, so no filler is added and the positions set above stay exact.
  const auto issues = prose_detectors::detect_word_echoes(words_text(words, words.size()), 0);
  EXPECT_EQ(echoed_words(issues), (std::set<std::string>{"lantern", "harbor", "meadow"}));
  // The set above would hide a second report of "harbor"; the plain count does not.
  EXPECT_EQ(issues.size(), 3u);
}

TEST(DetectWordEchoes, AtMostTenIssues) {
  std::vector<std::string> words;
  for (const char* word : {"amber", "birch", "cedar", "delta", "ember", "fable", "grove", "haven", "ivory",
                           "jewel", "karma", "lunar"}) {
    for (int i = 0; i < 3; ++i) words.push_back(word);
  }
  // Twelve words occur three times each, 36 words in one window, yet the list stops at ten.
  EXPECT_EQ(prose_detectors::detect_word_echoes(words_text(words, 60), 0).size(), 10u);
}

TEST(DetectShowDontTell, TellingWordsAfterATriggerVerb) {
  const auto angry = prose_detectors::detect_show_dont_tell("She was angry.", 3);
  ASSERT_EQ(angry.size(), 1u);
  EXPECT_EQ(angry[0], (ProseIssue{"show_dont_tell", "She was angry.",
                                  "Instead of saying the character 'angry', show the physical manifestation "
                                  "(clenched fists, flushed face)",
                                  3}));
  const auto boring = prose_detectors::detect_show_dont_tell("She felt the film was boring.", 0);
  ASSERT_EQ(boring.size(), 1u);
  // The advice depends on the word found: "angry" gets physical signs to show, "boring" a general
  // sentence about sensory details.
  EXPECT_EQ(boring[0].message,
            "Instead of labeling something 'boring', show specific sensory details that let the reader conclude it");
  // A telling word without a trigger verb before it is not reported.
  EXPECT_TRUE(prose_detectors::detect_show_dont_tell("The angry dog barked.", 0).empty());
  // The trigger verb is there, but "angry" inside a longer word does not count.
  EXPECT_TRUE(prose_detectors::detect_show_dont_tell("She WAS unangry.", 0).empty());
  EXPECT_TRUE(prose_detectors::detect_show_dont_tell("", 0).empty());
}

TEST(DetectShowDontTell, AdvancedPatternsInASecondPass) {
  const auto editorial = prose_detectors::detect_show_dont_tell("It became clear that he lied.", 0);
  ASSERT_EQ(editorial.size(), 1u);
  EXPECT_EQ(editorial[0].kind, "show_dont_tell_editorial");
  EXPECT_EQ(editorial[0].message,
            "The narrator is telling the reader what to conclude. Show the evidence and let them draw the conclusion.");

  // The first sentence is reported twice, once by each pass: for "was sad" and for "started to
  // cry". The second sentence adds the third issue.
  const auto both = prose_detectors::detect_show_dont_tell("She was sad and she started to cry. He'd thought that it rained.", 0);
  ASSERT_EQ(both.size(), 3u);
  EXPECT_EQ(both[0].kind, "show_dont_tell");
  EXPECT_EQ(both[1].kind, "show_dont_tell_diluted_action");
  // The excerpt is the sentence around the match, not the whole text.
  EXPECT_EQ(both[1].excerpt, "She was sad and she started to cry.");
  EXPECT_EQ(both[2].kind, "show_dont_tell_narrative_distance");
  EXPECT_EQ(prose_detectors::detect_show_dont_tell("I could hear the sea.", 0)[0].kind, "show_dont_tell_filter_word");
}

TEST(DetectShowDontTell, ExcerptsCapsAndCut) {
  // 119 bytes, then a two-byte letter across the 120-byte limit.
  const std::string long_sentence = "She was angry " + std::string(105, 'o') + "\u00E9 at last.";
  const auto issues = prose_detectors::detect_show_dont_tell(long_sentence, 0);
  ASSERT_EQ(issues.size(), 1u);
  // "She was angry " has 14 bytes and the run of "o" 105, which makes 119. The accented letter
  // fills the next two bytes, so a cut at 120 would split it; the excerpt ends before it instead.
  EXPECT_EQ(issues[0].excerpt, long_sentence.substr(0, 119) + "...");

  std::string many;
  // Twenty sentences for the first pass already exceed the cap of 15, so nothing from the second
  // pass gets in.
  for (int i = 0; i < 20; ++i) many += "He was afraid. She began to run. ";
  const auto capped = prose_detectors::detect_show_dont_tell(many, 0);
  ASSERT_EQ(capped.size(), 15u);
  EXPECT_EQ(capped.back().kind, "show_dont_tell");  // the first pass fills the list

  std::string beyond(200'000, ' ');
  // The sentence starts after 200,000 bytes of spaces, beyond the part of the text that is
  // examined. The same sentence at the start of a text is reported.
  beyond += "She was angry.";
  EXPECT_TRUE(prose_detectors::detect_show_dont_tell(beyond, 0).empty());
}

TEST(PassiveRegex, FormOfBeThenAParticiple) {
  EXPECT_TRUE(prose_detectors::passive_regex().is_match("The door was opened."));
  // Case does not matter, and the participle need not end in "ed".
  EXPECT_TRUE(prose_detectors::passive_regex().is_match("They ARE forgotten"));
  // "shut" is a participle too, but not one that the expression knows.
  EXPECT_FALSE(prose_detectors::passive_regex().is_match("The door was shut."));
  // "was" has to be a word of its own; the start of "wasted" does not count.
  EXPECT_FALSE(prose_detectors::passive_regex().is_match("He wasted time."));
}

}  // namespace
