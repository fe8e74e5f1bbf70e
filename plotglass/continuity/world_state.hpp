#pragma once
// World-state tracking: the scenes walked in order, each scene's facts found,
// checked against what the scenes before it established and merged into a
// running fact set, with a snapshot after every scene.
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

#include "plotglass/continuity/world_fact.hpp"
#include "plotglass/continuity/world_state_extraction.hpp"
#include "plotglass/substrate/error.hpp"

namespace plotglass::continuity::world_state {

// Only the first two are ever found; the others exist in the result's type.
enum class ViolationType {
  ImpossibleKnowledge,
  ImpossibleLocation,
  ObjectContinuity,
  TemporalParadox,
  UnestablishedRelationship,
  PhysicalImpossibility,
};

struct ContinuityViolation {
  std::size_t scene;
  ViolationType violation_type;
  std::string description;
  std::string proof;
  double severity;
  std::string fix_suggestion;
};

struct WorldStateSnapshot {
  std::size_t after_scene;
  std::vector<WorldFact> facts;  // the running set after the scene
  std::vector<WorldFact> new_facts;
  std::vector<WorldFact> invalidated_facts;
};

struct CharacterKnowledgeState {
  std::string character;  // as listed
  std::vector<std::string> knows;
  std::vector<std::string> witnessed;
  std::vector<std::pair<std::string, std::string>> told_by;
  std::vector<std::pair<std::size_t, std::string>> locations_visited;
  std::optional<std::string> current_location;
};

// (scene, place, lowercase names of the characters there).
using LocationTimelineEntry = std::tuple<std::size_t, std::string, std::vector<std::string>>;

struct WorldStateResult {
  std::vector<WorldStateSnapshot> snapshots;
  std::vector<ContinuityViolation> violations;
  std::vector<CharacterKnowledgeState> character_knowledge;
  std::vector<LocationTimelineEntry> location_timeline;
  std::vector<InformationFlow> information_flow;
  double continuity_score = 1.0;
  double world_complexity = 0.0;
};

// An analysis failure when the names are too many to search for at once or
// the engine cannot finish a search.
std::variant<WorldStateResult, substrate::error::Error> track_world_state(const std::vector<std::string>& scenes,
                                                               const std::vector<std::string>& characters);

}  // namespace plotglass::continuity::world_state
