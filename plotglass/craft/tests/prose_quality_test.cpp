/*
 * Checks the examples that `collect_prose_examples` gathers from a list of scenes. The big table
 * looks at one detector at a time through `own_examples`, which filters out the telling and echo
 * findings. The tests after it build long texts from `words` and `telling_scene` to reach the
 * limits on how many examples are collected, and the last one covers how `truncate` shortens
 * snippets.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/craft/prose_quality.hpp"

namespace plotglass::craft::prose_quality {

// GoogleTest finds this by argument-dependent lookup, so it has to stand in the namespace of
// `ProseExample`; in the unnamed namespace below it would not be found, and failures would not
// print the fields.
void PrintTo(const ProseExample& example, std::ostream* out) {
  *out << "{" << example.scene_id << ", " << example.issue_type << ", \"" << example.snippet << "\", \""
       << example.suggestion << "\"}";
}

}  // namespace plotglass::craft::prose_quality

namespace {

using plotglass::craft::prose_quality::collect_prose_examples;
using plotglass::craft::prose_quality::ProseExample;
using plotglass::craft::prose_quality::truncate;
using Examples = std::vector<ProseExample>;
using Scenes = std::vector<std::string_view>;

bool from_prose_detectors(const ProseExample& example) {
  // The prefix test takes in every issue type that begins with "show_dont_tell", whatever follows;
  // an exact comparison would let longer types through into the own examples.
  return example.issue_type == "word_echo" || example.issue_type.starts_with("show_dont_tell");
}

// The examples of the scenes' own detectors, without the telling and echo
// findings appended after them.
Examples own_examples(const Scenes& scenes) {
  Examples own;
  for (auto& example : collect_prose_examples(scenes)) {
    if (!from_prose_detectors(example)) own.push_back(std::move(example));
  }
  return own;
}

// A sentence of `count` words: `first`, then "a" after "a".
std::string words(std::size_t count, std::string_view first = "One") {
  std::string sentence(first);
  // Starts at 1 because `first` is the first word. An empty `first` adds no word but leaves a
  // leading space, so words(46, "") appends 45 words, which brings the six words of
  // `knew_and_delivered` to 51.
  for (std::size_t i = 1; i < count; ++i) sentence += " a";
  return sentence + ".";
}

// The scenes own their text because the function under test takes only views.
struct Case {
  const char* label;
  std::vector<std::string> scenes;
  Examples expected;
};

// 51 is the smallest count reported as overlong; the table has 50 words giving nothing.
const std::string fifty_one = words(51);
// 51 words, passive, with a filter word.
const std::string knew_and_delivered = std::string("He knew the letter was delivered").append(words(46, ""));
// The blank line does not break the run, and "She left." ends it, so the count is 5. Short and
// long lines alternate, which keeps the sentences from averaging out as monotonous.
const std::string five_dialogue_lines =
    "\"Hello.\"\n\"Where have you been all this long time, then?\"\n\n\"Out.\"\n"
    "\"Doing what, if I may ask you that?\"\n\"Nothing.\"\nShe left.";

// Each row compares the whole list in order, so it also asserts that no other own detector fires
// on that text. When changing a scene, keep its sentence lengths and openers varied enough, or
// rhythm and opener examples join the expected ones.
TEST(CollectProseExamples, EachDetectorOnItsCases) {
  // Several rows come in pairs on either side of a limit: three or four similar sentences, 50 or
  // 51 words, a passive of 8 or 9 words, four or five dialogue lines. A run of five equal openers
  // is reported at its third and fifth sentences, not at the fourth. A cliche snippet is the
  // phrase with up to 20 characters on each side: " light of dawn, Her " is exactly 20, so it
  // begins in mid-sentence with its space kept, while a short text appears whole.
  const std::vector<Case> cases = {
      {"adverbs, early excluded",
       {"She quickly, quietly and calmly left early."},
       {{0, "adverb_cluster", "She quickly, quietly and calmly left early.",
         "Found 3 adverbs (quickly, quietly, calmly). Consider removing some."}}},
      {"a capitalised adverb counts, an upper-case one does not",
       {"Quickly, QUICKLY and quietly she went, calmly."},
       {{0, "adverb_cluster", "Quickly, QUICKLY and quietly she went, calmly.",
         "Found 3 adverbs (Quickly, quietly, calmly). Consider removing some."}}},
      {"purple prose in the middle of a sentence",
       {"The old, dark, cold house stood there."},
       {{0, "purple_prose", "The old, dark, cold house stood there.",
         "Found 3 consecutive adjectives. Trim to 1-2 for stronger prose."}}},
      {"a run closing the sentence is reported once per identical sentence",
       {"It was old, dark, cold. It was old, dark, cold."},
       {{0, "purple_prose", "It was old, dark, cold.",
         "Found 3 consecutive adjectives. Trim to 1-2 for stronger prose."}}},
      {"a run inside the sentence is reported every time",
       {"The old, dark, cold house. The old, dark, cold house."},
       {{0, "purple_prose", "The old, dark, cold house.",
         "Found 3 consecutive adjectives. Trim to 1-2 for stronger prose."},
        {0, "purple_prose", "The old, dark, cold house.",
         "Found 3 consecutive adjectives. Trim to 1-2 for stronger prose."}}},
      {"cliche snippet keeps the text as written",
       {"Long before the first light of dawn, Her Heart Skipped A Beat as the door creaked open."},
       {{0, "cliche", " light of dawn, Her Heart Skipped A Beat as the door creaked",
         "Cliche 'heart skipped a beat' weakens the prose. Find a fresh, specific image."}}},
      {"the longer of two phrases ending together",
       {"They could breathe a sigh of relief."},
       {{0, "cliche", "They could breathe a sigh of relief.",
         "Cliche 'breathe a sigh of relief' weakens the prose. Find a fresh, specific image."}}},
      {"the snippet stays on the phrase after characters that lengthen in lower case",
       {"\u0130\u0130\u0130\u0130\u0130\u0130\u0130\u0130\u0130\u0130 and then, out of nowhere, her heart skipped a "
        "beat, and the night went on."},
       {{0, "cliche", "out of nowhere, her heart skipped a beat, and the night went",
         "Cliche 'heart skipped a beat' weakens the prose. Find a fresh, specific image."}}},
      {"sentences of 10, 11, 9 and 10 words",
       {"One two three four five six seven eight nine ten. Alpha b c d e f g h i j k. "
        "Red b c d e f g h i. Blue b c d e f g h i j."},
       {{0, "monotonous_rhythm", "One two three four five six seven eight nine ten.",
         "4 consecutive sentences average ~10 words each. Vary sentence length for better rhythm."}}},
      {"three similar sentences",
       {"One two three four five six seven eight nine ten. Alpha b c d e f g h i j k. "
        "Red b c d e f g h i."},
       {}},
      {"openers The, the, THE",
       {"The cat sat down. the dog ran away fast today. THE bird flew."},
       {{0, "repetitive_opener", "THE bird flew.",
         "Multiple consecutive sentences starting with 'THE'. Vary your sentence openings."}}},
      {"five sentences with one opener",
       {"The cat sat. The dog ran far away from home today. The bird flew. The fish swam in the sea all day and "
        "night long. The end."},
       {{0, "repetitive_opener", "The bird flew.",
         "Multiple consecutive sentences starting with 'The'. Vary your sentence openings."},
        {0, "repetitive_opener", "The end.",
         "Multiple consecutive sentences starting with 'The'. Vary your sentence openings."}}},
      {"punctuation attached to the opener makes another opener",
       {"The cat sat down. The dog ran away fast today. THE, bird flew."},
       {}},
      {"51 words",
       {fifty_one},
       {{0, "overlong_sentence", truncate(fifty_one),
         "This 51-word sentence may lose readers. Consider splitting it."}}},
      {"50 words", {words(50)}, {}},
      {"passive voice of 9 words",
       {"The letter was delivered to the big red house."},
       {{0, "passive_voice", "The letter was delivered to the big red house.",
         "Consider rewriting in active voice for stronger impact."}}},
      {"passive voice of 8 words", {"The letter was delivered to the red house."}, {}},
      {"filter word",
       {"He Felt the cold wind on his face."},
       {{0, "filter_word", "He Felt the cold wind on his face.",
         "Filter word 'felt' creates narrative distance. Describe directly instead."}}},
      {"filter word in dialogue", {"\u201CHe felt the cold wind on his face.\u201D"}, {}},
      {"filter word in five words", {"He felt the cold wind."}, {}},
      {"five dialogue lines, a blank line among them",
       {five_dialogue_lines},
       {{0, "floating_head_dialogue", "\"Hello.\"",
         "5 consecutive dialogue lines without action beats. Add gestures, movement, or sensory detail between "
         "lines."}}},
      {"four dialogue lines",
       {"\"Hello.\"\n\"Where have you been all this long time, then?\"\n\"Out.\"\n\"Nothing.\""},
       {}},
      {"five dialogue lines broken by a narrative line",
       {"\"Hello.\"\n\"Where have you been all this long time, then?\"\nShe shrugged.\n\"Out.\"\n"
        "\"Doing what, if I may ask you that?\"\n\"Nothing.\""},
       {}},
      {"no scenes", {}, {}},
      {"an empty scene", {""}, {}},
  };
  for (const auto& [label, scenes, expected] : cases) {
    // The views point into the row's strings, which `cases` keeps alive through the call.
    EXPECT_EQ(own_examples(Scenes(scenes.begin(), scenes.end())), expected) << label;
  }
}

TEST(CollectProseExamples, OneSentenceMayAddSeveralExamplesAndTheScenesIndexThem) {
  // The first scene gives nothing, yet the examples carry scene 1: the id is the position in the
  // input, not a count of scenes with findings.
  const auto examples = own_examples({"Nothing here.", knew_and_delivered});
  ASSERT_EQ(examples.size(), 3u);
  // Within one sentence the order is that of the detectors: length, then passive voice, then
  // filter word.
  EXPECT_EQ(examples[0].issue_type, "overlong_sentence");
  EXPECT_EQ(examples[1].issue_type, "passive_voice");
  EXPECT_EQ(examples[2].issue_type, "filter_word");
  for (const auto& example : examples) EXPECT_EQ(example.scene_id, 1u);
}

// An overlong sentence whose opener differs from its neighbours'.
std::string overlong(int i) { return words(51, std::to_string(i)).append(" "); }

// 24 overlong sentences, then one that gives three examples: the sentence that
// reaches the cap runs all its detectors; nothing after it is examined.
TEST(CollectProseExamples, TheOwnDetectorsStopAtTwentyFive) {
  std::string scene;
  for (int i = 0; i < 24; ++i) scene += overlong(i);
  // With 24 examples the cap of 25 is not yet reached, so this sentence is still examined and adds
  // three: 24 + 3 = 27. The 51 words beginning with "Last" would make another example if the scan
  // went on.
  scene += knew_and_delivered + " " + words(51, "Last") + " It was a dark and stormy night.\n";
  // The second scene is overlong as well, so an example with scene id 1 would show that the cap
  // was counted per scene.
  const auto examples = own_examples({scene, words(51)});
  ASSERT_EQ(examples.size(), 27u);
  EXPECT_EQ(examples[24].issue_type, "overlong_sentence");
  EXPECT_EQ(examples[25].issue_type, "passive_voice");
  EXPECT_EQ(examples[26].issue_type, "filter_word");
  for (const auto& example : examples) EXPECT_EQ(example.scene_id, 0u);
}

// A scene of `count` (at most 14) sentences that each tell a feeling.
std::string telling_scene(int count) {
  // The array has 14 entries and `count` is not checked, so a larger one would read past its end.
  static const char* feelings[] = {"angry", "sad",         "happy",  "afraid",  "nervous",  "excited",   "beautiful",
                                   "ugly",  "interesting", "boring", "amazing", "terrible", "wonderful", "horrible"};
  std::string scene;
  // Sentences that all open with "She" could also draw opener examples, so the test puts these
  // scenes after one that has used up the cap of the own detectors.
  for (int i = 0; i < count; ++i) scene += std::string("She was ") + feelings[i] + ". ";
  return scene;
}

TEST(CollectProseExamples, TellingFindingsJoinWhileFewerThanFiftyWhenASceneBegins) {
  std::string full;
  // Each sentence gives exactly one example, its numbered opener differing from its neighbours',
  // so this scene alone brings the own detectors to 25.
  for (int i = 0; i < 25; ++i) full += overlong(i);
  // 25 + 14 + 10 is 49: the third scene joins whole; 25 + 14 + 11 is 50.
  for (const auto& [second_scene, expected_total] : {std::pair{10, 63}, std::pair{11, 50}}) {
    const std::string first = telling_scene(14);
    const std::string second = telling_scene(second_scene);
    const std::string third = telling_scene(14);
    const auto examples = collect_prose_examples({full, first, second, third});
    EXPECT_EQ(examples.size(), static_cast<std::size_t>(expected_total)) << second_scene;
    // The own examples fill places 0 to 24; from there on only telling and echo findings may
    // follow.
    for (std::size_t i = 25; i < examples.size(); ++i) EXPECT_TRUE(from_prose_detectors(examples[i]));
    // The last id tells which scene joined last: 3 when the total was 49 before it, 2 when it was
    // already 50.
    EXPECT_EQ(examples.back().scene_id, expected_total == 63 ? 3u : 2u);
  }
}

TEST(Truncate, CutsAt120BytesOnACharacterBoundary) {
  const std::string exact(120, 'a');
  EXPECT_EQ(truncate(exact), exact);
  // The dots come on top of the 120 bytes, so a shortened text can be 123 bytes long.
  EXPECT_EQ(truncate(exact + "b"), exact + "...");
  // "é" takes bytes 119 and 120, counted from 0, so a cut after 120 bytes would split it; the cut
  // moves back to 119.
  const std::string accented = std::string(119, 'a') + "\u00E9";
  EXPECT_EQ(truncate(accented + "b"), std::string(119, 'a') + "...");
  EXPECT_EQ(truncate(""), "");
}

}  // namespace
