/*
 * Feeds small stories scene by scene to extract_scene_facts and checks the facts each scene yields
 * and the state they leave behind. A Story keeps the names, the tracker state and the delta of the
 * latest scene together, so that a later scene can end, repeat or build on what came before.
 * Placements and tellings are written to the state during extraction, while facts move from the
 * delta into state.facts when the next scene starts.
 */
#include "plotglass/continuity/world_state_extraction.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace ws = plotglass::continuity::world_state;
using ws::CharacterAt;
using ws::CharacterKnows;
using ws::CharacterPossesses;
using ws::CharacterWitnessed;
using ws::CoLocated;
using ws::CommunicationVector;
using ws::PhysicalConstraint;
using ws::WorldFact;

// One story of the given characters, scene by scene, merged as the tracker
// merges: what a scene finds is in `delta`, what came before in `state.facts`.
struct Story {
  // Must stay above state: members are initialized in the order of their declaration, and state is
  // built from names.
  ws::CharacterNames names;
  ws::TrackerState state;
  ws::SceneDelta delta;
  std::size_t next_scene = 0;

  explicit Story(const std::vector<std::string>& characters)
      : names(ws::CharacterNames::of(characters)), state(ws::TrackerState::of_characters(names)) {}

  const std::vector<WorldFact>& scene(const std::string& text) {
    // The previous scene is merged just before the next is read, so after a call state.facts still
    // lacks that call's finds. Ended facts go out before new ones come in; the other way round, a
    // fact that a scene both ended and stated anew would be lost.
    for (const WorldFact& ended : delta.invalidated_facts) state.facts.erase(ended);
    state.facts.insert(delta.new_facts.begin(), delta.new_facts.end());
    delta = {};
    ws::extract_scene_facts(text, next_scene++, names, *ws::compile_cached(names.listed), state, delta);
    // The reference points into delta, so the next call to scene replaces what it shows.
    return delta.new_facts;
  }
};

struct FactCase {
  std::vector<std::string> characters;
  std::string text;
  std::vector<WorldFact> expected;
};

TEST(ExtractSceneFacts, OneSceneYields) {
  std::string long_place;
  // Each of these letters takes two bytes in UTF-8, so the place is 21 characters or 42 bytes
  // long, and no placement is expected from it.
  for (int i = 0; i < 21; ++i) long_place += "ж";
  // Characters, places and objects come out in lower case and without their article, while what is
  // known or witnessed keeps its spelling. A place ends at a comma or at "when", and a pronoun
  // such as "it" is no object. The dot in "Dr." is matched literally, so "Drx" is nobody. "Mary"
  // and "MARY" fold to one character, so a telling between them yields nothing.
  const std::vector<FactCase> cases = {
      {{"Dr. Watson"}, "Dr. Watson was in the study.", {CharacterAt{"dr. watson", "study"}}},
      {{"Dr. Watson"}, "Drx Watson was in the study.", {}},
      {{"Mary"}, "Mary was in the kitchen when the phone rang.", {CharacterAt{"mary", "kitchen"}}},
      {{"Mary"}, "Mary was in the big old house, alone.", {CharacterAt{"mary", "big old house"}}},
      {{"Mary"}, "Mary was in " + long_place + ".", {}},
      {{"Mary"}, "Mary was in 221.", {}},
      {{"Mary"}, "Mary picked up it. Mary took something.", {}},
      {{"Mary"}, "Mary picked up the Silver Key.", {CharacterPossesses{"mary", "silver key"}}},
      {{"Mary"}, "Mary discovered that The Vault was empty.", {CharacterKnows{"mary", "The Vault was empty"}}},
      {{"Mary"}, "MARY saw the ship sink; she said nothing.", {CharacterWitnessed{"mary", "the ship sink"}}},
      {{"Mary"}, "Mary was trapped. Mary was alone in the tower.",
       {PhysicalConstraint{"mary", "cannot leave current location"},
        PhysicalConstraint{"mary", "alone \u2014 no other characters present"}}},
      // The name in a slot is the character, whatever the order of the list
      // and whatever other names the match holds.
      {{"Alice", "Bob"}, "Bob told Alice that the bridge was out.",
       {CommunicationVector{"bob", "alice", "the bridge was out"}, CharacterKnows{"alice", "the bridge was out"}}},
      {{"Alice", "Bob"}, "Bob gave the lamp to Alice.", {CharacterPossesses{"alice", "lamp"}}},
      {{"Ann", "Anna"}, "Anna went to the hall.", {CharacterAt{"anna", "hall"}}},
      {{"Bob", "Mary"}, "Mary saw Bob leave.", {CharacterWitnessed{"mary", "Bob leave"}}},
      {{"Mary", "MARY"}, "mary told Mary that it rained.", {}},
      // An empty name names nobody.
      {{"", "Mary"}, "Then was in the hall. Mary was in the cellar.", {CharacterAt{"mary", "cellar"}}},
  };
  for (const FactCase& test : cases) {
    // A new story per case, so no placement or telling carries over to the next.
    Story story(test.characters);
    EXPECT_EQ(story.scene(test.text), test.expected) << test.text;
  }
}

TEST(ExtractSceneFacts, PlacementsRecordedInTextOrder) {
  Story story({"Mary"});
  story.scene("Mary went to the garden. Later Mary was in the cellar.");
  EXPECT_EQ(story.state.current_location.at("mary"), "cellar");
  const std::vector<std::pair<std::size_t, std::string>> visited = {{0, "garden"}, {0, "cellar"}};
  EXPECT_EQ(story.state.locations_visited.at("mary"), visited);
}

TEST(ExtractSceneFacts, PlacementEndsOnlyThePlaceOfEarlierScenes) {
  Story story({"Mary"});
  story.scene("Mary was in the hall.");
  // Both places of this scene are kept as new facts, although the attic replaces the cellar as the
  // current place. What ends below is just the hall, which came from an earlier scene.
  const std::vector<WorldFact> placed = {CharacterAt{"mary", "cellar"}, CharacterAt{"mary", "attic"}};
  EXPECT_EQ(story.scene("Mary was in the cellar. Mary was in the attic."), placed);
  const std::vector<WorldFact> ended = {CharacterAt{"mary", "hall"}};
  EXPECT_EQ(story.delta.invalidated_facts, ended);
  // The same place again ends nothing but is still a placement.
  story.scene("Mary was in the attic.");
  EXPECT_TRUE(story.delta.invalidated_facts.empty());
  // Hall, cellar, attic and attic again: the list records each placement, not each distinct place.
  EXPECT_EQ(story.state.locations_visited.at("mary").size(), 4u);
}

TEST(ExtractSceneFacts, LockBindsThePlacedCharactersTheSceneMentions) {
  Story story({"Mary", "Bob"});
  story.scene("Mary was in the cellar. Bob was in the yard.");
  // The cellar comes from the placement in the scene before. Bob is placed too, but the locking
  // sentence does not mention him, so he gets no constraint.
  const std::vector<WorldFact> locked = {PhysicalConstraint{"mary", "locked in cellar"}};
  EXPECT_EQ(story.scene("The guard bolted the door on Mary."), locked);
  // Mary is mentioned here but has no known place, so there is nothing to lock her in.
  Story nobody_placed({"Mary"});
  EXPECT_TRUE(nobody_placed.scene("Mary heard them. The guard bolted the door.").empty());
}

TEST(ExtractSceneFacts, CoLocationOnceForTheStory) {
  Story story({"Bob", "Alice"});
  const std::vector<WorldFact> first = {CharacterAt{"bob", "hall"}, CharacterAt{"alice", "hall"},
                                        CoLocated{"bob", "alice"}};
  EXPECT_EQ(story.scene("Bob was in the hall. Alice was in the hall."), first);
  // Both are still in the hall, but the pair is already among the merged facts and is not reported
  // again.
  EXPECT_TRUE(story.scene("They talked.").empty());
}

TEST(ExtractSceneFacts, TellingReachesStateAndGraph) {
  Story story({"Alice", "Bob"});
  story.scene("Bob told Alice that the bridge was out.");
  EXPECT_TRUE(story.state.knows.at("alice").contains("the bridge was out"));
  const std::vector<std::pair<std::string, std::string>> told = {{"bob", "the bridge was out"}};
  EXPECT_EQ(story.state.told_by.at("alice"), told);
  EXPECT_TRUE(ws::has_information_path(story.state.graph, "alice", "the bridge was out", 0));
  // Bob is the teller and was told nothing himself, so no telling leads back from him.
  EXPECT_FALSE(ws::has_information_path(story.state.graph, "bob", "the bridge was out", 0));
}

}  // namespace
