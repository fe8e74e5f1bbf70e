// The world-state patterns find what their plain lazy forms find: a value
// that runs to the first closing mark of its line, taken whole, and the
// check that rules out a value that never closes.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "plotglass/continuity/world_state_extraction.hpp"
#include "plotglass/continuity/world_state_patterns.hpp"
#include "plotglass/substrate/regex.hpp"

namespace {

namespace regex = plotglass::substrate::regex;
namespace ws = plotglass::continuity::world_state;

// The patterns with lazy values, as first written, with the names filled in.
const char* const lazy_forms[] = {
    R"((?i)(?:(Mary Ann|Mary|Bob))\s+(?:told|informed|explained to|said to|whispered to|mentioned to)\s+(?:(Mary Ann|Mary|Bob))\s+(?:about|that)\s+(.+?)(?:\.|;))",
    R"((?i)(?:(Mary Ann|Mary|Bob))\s+(?:discovered|found out|learned|uncovered)\s+(?:that\s+)?(.+?)(?:\.|;))",
    R"((?i)(?:(Mary Ann|Mary|Bob))\s+(?:saw|watched|witnessed|observed|noticed)\s+(.+?)(?:\.|;))",
    R"((?i)(?:(Mary Ann|Mary|Bob))\s+(?:overheard|eavesdropped on|listened to)\s+(.+?)(?:\.|;))",
    R"((?i)(?:(Mary Ann|Mary|Bob))\s+(?:read|studied|examined)\s+(?:the\s+)?(.+?)(?:\.|;))",
    R"((?i)(?:(Mary Ann|Mary|Bob))\s+(?:realized|understood|grasped|figured out)\s+(?:that\s+)?(.+?)(?:\.|;))",
    R"((?i)(?:(Mary Ann|Mary|Bob))\s+(?:picked up|grabbed|snatched|seized)\s+(?:the\s+|a\s+)?(.+?)(?:\.|,|;))",
    R"((?i)(?:(Mary Ann|Mary|Bob))\s+(?:held|clutched|gripped|carried)\s+(?:the\s+|a\s+)?(.+?)(?:\.|,|;))",
    R"((?i)(?:(Mary Ann|Mary|Bob))\s+(?:took|pocketed|kept)\s+(?:the\s+|a\s+)?(.+?)(?:\.|,|;))",
};
// Entry i names the compiled pattern that lazy_forms[i] spells out, so both lists must keep the
// same order and length; a shifted entry would compare two different patterns.
constexpr ws::Pattern lazy_kinds[] = {ws::Pattern::told,      ws::Pattern::discovered, ws::Pattern::saw,
                                      ws::Pattern::overheard, ws::Pattern::read,       ws::Pattern::realized,
                                      ws::Pattern::picked_up, ws::Pattern::held,       ws::Pattern::took};

// The texts press on the edges of `.+?`, which needs at least one character and does not cross a
// line break. In "Mary discovered that ." the optional "that" first takes the word, which leaves
// just the full stop with no closing mark after it; the match then gives the word back, and the
// value is "that " with its space.
const std::string_view tricky_texts[] = {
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
    "Mary read the the letter. Mary realized that that was it.",
    "Mary saw Mary saw Mary saw",
    "Mary saw Mary saw Mary saw.",
};

// Each match becomes one string that holds, for group 0 and up, whether the group took part and
// its text. Without that flag a group that took no part would look the same as one that matched
// nothing.
std::vector<std::string> matches_of(const regex::Regex& pattern, std::string_view text) {
  std::vector<std::string> found;
  for (regex::Matches m(pattern, text); m.next();) {
    std::string line;
    for (std::size_t group = 0; group < m.captures().size(); ++group)
      line += std::to_string(m.captures().took_part(group)) + ":" + std::string(m.captures().str(group)) + "|";
    found.push_back(line);
  }
  return found;
}

TEST(WorldStateForms, ValuesTakenWholeAreTheLazyValues) {
  // The alternation puts longer names first, so this list gives the order Mary Ann, Mary, Bob that
  // is written into the lazy forms.
  const auto patterns = ws::compile_patterns(ws::name_alternation({"Mary", "Mary Ann", "Bob"}));
  for (std::size_t i = 0; i < std::size(lazy_forms); ++i) {
    const regex::Regex lazy = regex::Regex::compile(lazy_forms[i]);
    // Searched without the anchor at names, the whole text through.
    const regex::Regex& whole = (*patterns)[lazy_kinds[i]].regex;
    for (const std::string_view text : tricky_texts) {
      std::vector<std::string> anchored;
      const regex::CheckedText checked(text);
      // Trying the starts from left to right and going on after each match rebuilds the leftmost,
      // non-overlapping matches of a plain search.
      for (std::size_t start = 0; start < text.size(); ++start) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and cannot begin a match: U+00E9
        // is C3 A9, so its second byte is skipped.
        if ((static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) continue;
        regex::Matches m(whole, checked);
        m.resume_at(start);
        if (!m.next()) continue;
        std::string line;
        for (std::size_t group = 0; group < m.captures().size(); ++group)
          line += std::to_string(m.captures().took_part(group)) + ":" + std::string(m.captures().str(group)) + "|";
        anchored.push_back(line);
        // The loop's own increment then lands on the end of the match. A match holds at least a
        // name, so end - 1 never falls before the current start and the loop cannot stall.
        start = m.captures().span().end - 1;
      }
      EXPECT_EQ(anchored, matches_of(lazy, text)) << lazy_forms[i] << " on " << text;
    }
  }
}

TEST(WorldStateForms, ValuesThatNeverCloseYieldNothing) {
  using ws::CharacterKnows;
  using ws::CharacterWitnessed;
  // A line break right after the verb is taken by `\s+`, but one inside the value stops it before
  // a closing mark. In the text of three "Mary saw" with a full stop, the first match runs to that
  // stop and uses up the other two, hence one fact. A comma does not close a witnessed event, so
  // "it, then" stays whole.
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
    // State and delta are built anew for each text, so facts of one case cannot affect what the
    // next one yields.
    ws::TrackerState state = ws::TrackerState::of_characters(names);
    ws::SceneDelta delta;
    ws::extract_scene_facts(text, 0, names, *ws::compile_cached(names.listed), state, delta);
    EXPECT_EQ(delta.new_facts, expected) << text;
  }
}

}  // namespace
