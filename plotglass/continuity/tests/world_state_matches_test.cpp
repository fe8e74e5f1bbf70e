// The matches of the world-state patterns are those of a plain search of
// each whole pattern, the alternation of the names in its slots and each
// value taken lazily, on tricky texts and on a novel.
#include "plotglass/continuity/world_state_matches.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/continuity/world_state_extraction.hpp"

namespace {

namespace regex = plotglass::substrate::regex;
namespace ws = plotglass::continuity::world_state;

// A whole pattern, "{}" for each name slot, and its groups: the first and
// second name and the value.
struct WholePattern {
  // Picks the compiled pattern whose matches are held against a search for `text`.
  ws::Pattern kind;
  const char* text;
  // Group numbers in the filled pattern, where 0 means that the pattern has no such part; group 0
  // itself is the whole match and is never read as a name or value.
  std::size_t first_name, second_name, value;
};

// Each "{}" becomes a capturing group, so names count along with the value, from left to right.
// For `told` that gives 1, 2 and 3; for `gave` the value stands between the names, so the second
// name is group 3 and the value group 2. A new capturing group in a pattern shifts these numbers.
const WholePattern whole_patterns[] = {
    {ws::Pattern::located,
     R"((?i)(?:{})\s+(?:was|were|stood|sat|waited|remained)\s+(?:in|at|inside)\s+(?:the\s+)?(\w[\w\s]{0,30}?)(?:\.|,|;|\s+(?:when|while|and|but|as)))",
     1, 0, 2},
    {ws::Pattern::moved,
     R"((?i)(?:{})\s+(?:entered|walked into|stepped into|arrived at|went to|came to|moved to|returned to)\s+(?:the\s+)?(\w[\w\s]{0,30}?)(?:\.|,|;|\s+(?:when|while|and|but|as)))",
     1, 0, 2},
    {ws::Pattern::told,
     R"((?i)(?:{})\s+(?:told|informed|explained to|said to|whispered to|mentioned to)\s+(?:{})\s+(?:about|that)\s+(.+?)(?:\.|;))",
     1, 2, 3},
    {ws::Pattern::discovered,
     R"((?i)(?:{})\s+(?:discovered|found out|learned|uncovered)\s+(?:that\s+)?(.+?)(?:\.|;))", 1, 0, 2},
    {ws::Pattern::saw, R"((?i)(?:{})\s+(?:saw|watched|witnessed|observed|noticed)\s+(.+?)(?:\.|;))", 1, 0, 2},
    {ws::Pattern::overheard, R"((?i)(?:{})\s+(?:overheard|eavesdropped on|listened to)\s+(.+?)(?:\.|;))", 1, 0, 2},
    {ws::Pattern::read, R"((?i)(?:{})\s+(?:read|studied|examined)\s+(?:the\s+)?(.+?)(?:\.|;))", 1, 0, 2},
    {ws::Pattern::realized,
     R"((?i)(?:{})\s+(?:realized|understood|grasped|figured out)\s+(?:that\s+)?(.+?)(?:\.|;))", 1, 0, 2},
    {ws::Pattern::picked_up,
     R"((?i)(?:{})\s+(?:picked up|grabbed|snatched|seized)\s+(?:the\s+|a\s+)?(.+?)(?:\.|,|;))", 1, 0, 2},
    {ws::Pattern::held, R"((?i)(?:{})\s+(?:held|clutched|gripped|carried)\s+(?:the\s+|a\s+)?(.+?)(?:\.|,|;))", 1, 0,
     2},
    {ws::Pattern::took, R"((?i)(?:{})\s+(?:took|pocketed|kept)\s+(?:the\s+|a\s+)?(.+?)(?:\.|,|;))", 1, 0, 2},
    {ws::Pattern::gave,
     R"((?i)(?:{})\s+(?:gave|handed|passed|tossed)\s+(?:the\s+|a\s+)?(.+?)\s+to\s+(?:{})(?:\.|,|;))", 1, 3, 2},
    {ws::Pattern::cannot_leave,
     R"((?i)(?:{})\s+(?:couldn't leave|could not leave|was trapped|was stuck|was imprisoned))", 1, 0, 0},
    {ws::Pattern::alone_in, R"((?i)(?:{})\s+(?:was\s+)?alone\s+in\s+(?:the\s+)?(\w[\w\s]{0,30}?)(?:\.|,|;))", 1, 0,
     2},
};

// Replaces every "{}" in the text with the slot. A repeat count such as "{0,30}" is left alone,
// because its brace is not followed at once by the closing one.
std::string filled(std::string_view text, const std::string& slot) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "{}") == 0) {
      out += slot;
      // Skips the closing brace; the loop's increment passes the opening one.
      ++i;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// start, end, first name, second name, value of each match.
using Found = std::vector<std::string>;

// Both sides of the comparison go through this one format, so a difference in offsets, names or
// value shows up as a difference in strings. "Mary saw it." gives "0-12 [Mary] [] [it]", the end
// lying past the full stop that closes the value.
std::string row(std::size_t start, std::size_t end, std::string_view first, std::string_view second,
                std::string_view value) {
  std::string out = std::to_string(start);
  out.append("-").append(std::to_string(end));
  for (const std::string_view part : {first, second, value}) out.append(" [").append(part).append("]");
  return out;
}

// The reference side: the regex engine alone searches the filled pattern over the whole text,
// without the scene or the name finder.
Found searched(const WholePattern& whole, const std::vector<std::string>& names, std::string_view text) {
  // The parentheses make the names a group of their own, which the numbers in whole_patterns count
  // on.
  std::string slot = "(";
  slot.append(ws::name_alternation(names)).append(")");
  const regex::Regex pattern = regex::Regex::compile(filled(whole.text, slot));
  Found found;
  for (regex::Matches m(pattern, text); m.next();) {
    const regex::Captures& c = m.captures();
    // Number 0 must give an empty field here, since str(0) would return the text of the whole
    // match.
    found.push_back(row(c.span().start, c.span().end, c.str(whole.first_name),
                        whole.second_name ? c.str(whole.second_name) : "", whole.value ? c.str(whole.value) : ""));
  }
  return found;
}

// The side under test: one scene is made from the text and the compiled set, and for_each_match
// reports the matches of a single pattern in it. The rows must come in the order of a plain
// search, as the lists are compared entry by entry.
Found matched(const WholePattern& whole, const ws::Patterns& patterns, std::string_view text) {
  const ws::Scene scene = ws::Scene::of(text, patterns);
  Found found;
  ws::for_each_match(patterns[whole.kind], scene, [&](const ws::SlotMatch& m) {
    found.push_back(row(m.start, m.end, m.first_name, m.second_name, m.value));
  });
  return found;
}

// Compares every listed pattern on one text. A failed ASSERT_EQ leaves just this helper, so the
// caller still goes on to its next text, while the remaining patterns are skipped for this one.
void expect_as_searched(const std::vector<std::string>& names, std::string_view text) {
  const auto patterns = ws::compile_cached(names);
  for (const WholePattern& whole : whole_patterns)
    ASSERT_EQ(matched(whole, *patterns, text), searched(whole, names, text)) << whole.text << "\non: " << text;
}

TEST(WorldStateMatches, TrickyTextsAsSearched) {
  const std::vector<std::string> names = {"Mary", "Mary Ann", "Bob", "Ann", "Kate", "\u00C9mile", "Bo"};
  // The `gave` value may run over a full stop. In "Bob gave x to Bobby. Bob gave x TO BO," neither
  // Bob nor Bo is followed by a closing mark in "Bobby", so the value grows to "x to Bobby. Bob
  // gave x" and the second name is "BO". The last text has no closing mark at all, so `gave` finds
  // nothing there.
  const std::string_view texts[] = {
      "Mary discovered that .",
      "Mary discovered that ;x.",
      "Mary saw ..",
      "Mary saw the dog. Bob saw it; Mary Ann saw ; nothing.",
      "Mary saw\nthe dog.",
      "Mary saw the\ndog.",
      "Mary saw \u00E9.",
      "Mary saw \u00E9",
      "Mary saw the dog\r\nand the cat.",
      "MARY ANN picked up the lamp, Bob took a key; Mary held the, cup.",
      "Mary picked up ,, and then.",
      "Bob told Mary that the bridge was out. Bob told Mary about .",
      "Bob told Mary Ann that it rained. Bob told Mary Annabel that it rained. Bob told Mary  that x.",
      "Mary Ann was in the hall. Mary Anna was in the hall. Mary Ann saw. Mary Annsaw x.",
      "Bob gave the lamp to Mary Ann. Bob gave the lamp to Mary Anne, Bob gave a cup to\nMary.",
      "Bob gave the lamp to Bob to Mary; Bo gave it to Ann.",
      "\u212Aate was in the kitchen when. \u00E9MILE went to the mill, \u00C9mile was alone in the tower.",
      "Mary read the the letter. Mary realized that that was it.",
      "Mary saw Mary saw Mary saw",
      "Mary saw Mary saw Mary saw.",
      "Mary couldn't leave. Mary was trapped",
      "Mary\twas\nin the\u00A0hall; Bob  went   to the   garden and",
      "Mary saw  . Mary saw \n. Mary saw\n\n. Mary  saw  x",
      "Mary   was    alone  in   the  tower, Bob was  alone x. Mary  couldn't leave",
      "Mary was in the  hall   when. Mary was in    , Bob gave  the lamp  to   Mary.",
      "Bob gave it\nto Mary. Bob gave it to\nMary; Bob gave  to Mary. Bob gave a to Mary Ann,",
      "Bob gave x to Bobby. Bob gave x TO BO, then Bob gave\nx to Ann;to Mary. Bob gave the\tto Kate,",
      "Bob gave the lamp to Mary to Bob to Ann",
  };
  for (const std::string_view text : texts) expect_as_searched(names, text);
  // A name that begins with white space is found inside the run before it.
  expect_as_searched({" Bob", "Mary"}, "Mary told  Bob that it rained. Mary gave the lamp to  Bob.");
}

TEST(WorldStateMatches, NovelAsSearched) {
  std::ifstream in(std::filesystem::path(PROJECT_SOURCE_DIR) / "corpus" / "novels" / "PrideAndPrejudice.txt");
  const std::string novel{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that cannot be opened reads as an empty string, on which the loop below would pass
  // without comparing anything.
  ASSERT_GT(novel.size(), 600000u);
  // The patterns ask for no word boundary before a name, so "he" is also found at the end of "she"
  // and "the". "Mr. Bennet" needs its full stop escaped.
  const std::vector<std::string> names = {"Elizabeth", "Darcy", "Jane", "Bingley", "Wickham", "Collins",
                                          "Lydia",     "Kitty", "Mary", "Charlotte", "Lady Catherine",
                                          "Mr. Bennet", "Mrs. Bennet", "Georgiana", "Gardiner", "she", "he"};
  // The text is compared in pieces of 100000 bytes. A match cut off at the end of a piece does no
  // harm, as both sides see the same piece.
  for (std::size_t start = 0; start < novel.size(); start += 100000)
    expect_as_searched(names, std::string_view(novel).substr(start, std::min<std::size_t>(100000, novel.size() - start)));
}

TEST(WorldStateMatches, ValuesThatNeverCloseYieldNothing) {
  using ws::CharacterKnows;
  using ws::CharacterWitnessed;
  // Facts differ from raw matches: the name is lowercased and the value loses its outer white
  // space, so "that " becomes "that", while the letters of an event keep their case, as in "Mary
  // saw Mary saw".
  const std::pair<std::string_view, std::vector<ws::WorldFact>> cases[] = {
      {"Mary discovered that .", {CharacterKnows{"mary", "that"}}},
      {"Mary saw\nthe dog.", {CharacterWitnessed{"mary", "the dog"}}},
      {"Mary saw the\ndog.", {}},
      {"Mary saw Mary saw Mary saw", {}},
      {"Mary saw Mary saw Mary saw.", {CharacterWitnessed{"mary", "Mary saw Mary saw"}}},
      {"Mary saw it, then; Mary saw", {CharacterWitnessed{"mary", "it, then"}}},
  };
  for (const auto& [text, expected] : cases) {
    const ws::CharacterNames names = ws::CharacterNames::of({"Mary"});
    ws::TrackerState state = ws::TrackerState::of_characters(names);
    ws::SceneDelta delta;
    // The patterns come from the same list as the names and the state. The temporary pointer
    // returned by compile_cached keeps the set alive until the call is over.
    ws::extract_scene_facts(text, 0, names, *ws::compile_cached(names.listed), state, delta);
    EXPECT_EQ(delta.new_facts, expected) << text;
  }
}

}  // namespace
