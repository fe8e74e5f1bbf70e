#pragma once
// Finding the facts of one scene: the world-state patterns run over the whole
// scene text, each match attributed to the characters named in its slots,
// and the state of the story so far updated along the way.
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

#include "plotglass/continuity/knowledge_graph.hpp"
#include "plotglass/continuity/world_fact.hpp"
#include "plotglass/continuity/world_state_patterns.hpp"

namespace plotglass::continuity::world_state {

// The character list as given and lowercased, position for position.
struct CharacterNames {
  std::vector<std::string> listed;
  std::vector<std::string> lower;
  // Each lowercase name's first position in `lower`.
  std::unordered_map<std::string, std::size_t> first_of;

  static CharacterNames of(const std::vector<std::string>& characters);
  // The lowercase form of the first listed name that the text of a name slot
  // spells (case aside); nothing for a text that spells no listed name.
  std::optional<std::string_view> in_slot(std::string_view slot) const;
};

// (scene, teller, listener, information); names lowercase.
using InformationFlow = std::tuple<std::size_t, std::string, std::string, std::string>;

// What the story has established so far; maps are keyed by lowercase names.
struct TrackerState {
  std::map<std::string, std::string> current_location;
  std::unordered_map<std::string, std::vector<std::pair<std::size_t, std::string>>> locations_visited;
  std::unordered_map<std::string, std::set<std::string>> knows;
  std::unordered_map<std::string, std::set<std::string>> witnessed;
  // (teller, information) in the order of the tellings.
  std::unordered_map<std::string, std::vector<std::pair<std::string, std::string>>> told_by;
  KnowledgeGraph graph;
  std::vector<InformationFlow> information_flow;
  // The running fact set as it stood after the previous scene.
  FactSet facts;

  // Empty entries for every name and a graph node per listed name.
  static TrackerState of_characters(const CharacterNames& names);
};

// What one scene adds: its facts in the order found (duplicates kept) and the
// placements it ends.
struct SceneDelta {
  std::vector<WorldFact> new_facts;
  std::vector<WorldFact> invalidated_facts;
};

// Placements (in text order), knowledge, possessions, locks, confinement,
// solitude and co-location, in that order. Throws regex::MatchError when the
// engine cannot finish a search.
void extract_scene_facts(std::string_view scene, std::size_t scene_index, const CharacterNames& names,
                         const Patterns& patterns, TrackerState& state, SceneDelta& delta);

// Places one character (lowercase name), ending its previous placement when
// the running set holds it.
void update_character_location(const std::string& character, const std::string& place, std::size_t scene_index,
                               TrackerState& state, SceneDelta& delta);

}  // namespace plotglass::continuity::world_state
