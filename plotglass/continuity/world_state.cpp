/*
 * Walks the scenes in order and reports where a character is somewhere, or knows something, that
 * the earlier scenes do not allow. For each scene, track lets the extraction fill a SceneDelta and
 * update the TrackerState, runs the two checks, and only then merges the delta into state.facts
 * and takes a snapshot. The checks therefore read locations and tellings that already include the
 * scene, but a fact set that does not. After the last scene the state becomes per-character
 * summaries and two figures; a regex failure yields an Error in place of a result.
 */
#include "plotglass/continuity/world_state.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "plotglass/continuity/knowledge_graph.hpp"
#include "plotglass/continuity/world_state_patterns.hpp"

namespace plotglass::continuity::world_state {
namespace {

namespace regex = substrate::regex;

constexpr double location_severity = 0.8;
constexpr double knowledge_severity = 0.9;
// A constraint counts as a lock by this prefix, and the form with the space is cut off to leave
// the place. Both must agree with the text extract_locks puts before the place, or locks go
// unnoticed.
constexpr std::string_view lock_prefix = "locked in";
constexpr std::string_view lock_prefix_spaced = "locked in ";

std::string number(std::size_t value) { return std::to_string(value); }

// The place of each character's lock in the running set. Of several locks
// the least text counts, so the choice never depends on the set's order.
std::unordered_map<std::string_view, std::string_view> locked_places(const FactSet& facts) {
  // Keys and values are views into strings held by facts, so the map is usable only while that set
  // stays unchanged.
  std::unordered_map<std::string_view, std::string_view> locks;
  for (const WorldFact& fact : facts) {
    const auto* constraint = std::get_if<PhysicalConstraint>(&fact);
    if (constraint == nullptr || !constraint->constraint.starts_with(lock_prefix)) continue;
    const auto [entry, added] = locks.try_emplace(constraint->character, constraint->constraint);
    if (!added && constraint->constraint < entry->second) entry->second = constraint->constraint;
  }
  for (auto& [character, place] : locks) {
    while (place.starts_with(lock_prefix_spaced)) place.remove_prefix(lock_prefix_spaced.size());
  }
  return locks;
}

std::unordered_set<std::string_view> placed_characters(const std::vector<WorldFact>& new_facts) {
  std::unordered_set<std::string_view> placed;
  for (const WorldFact& fact : new_facts)
    if (const auto* at = std::get_if<CharacterAt>(&fact)) placed.insert(at->character);
  return placed;
}

// Needs scene to be at least 1, because the proof text names scene - 1. Only characters with a
// CharacterAt in this scene's delta are examined, so one who is merely mentioned is not reported.
void check_locations(std::size_t scene, const CharacterNames& names, const TrackerState& state,
                     const SceneDelta& delta, std::vector<ContinuityViolation>& violations) {
  const auto placed = placed_characters(delta.new_facts);
  if (placed.empty()) return;
  const auto locks = locked_places(state.facts);
  if (locks.empty()) return;
  for (std::size_t i = 0; i < names.listed.size(); ++i) {
    const std::string& character = names.lower[i];
    if (!placed.contains(character)) continue;
    const auto lock = locks.find(character);
    if (lock == locks.end()) continue;
    const std::string locked(lock->second);
    // The extraction has already updated current_location, so this is the character's last
    // placement in the scene, while the lock dates from an earlier one. A lock in "cellar" with
    // "garden" here is a violation; "cellar" again is not.
    const auto found = state.current_location.find(character);
    const std::string current = found == state.current_location.end() ? std::string() : found->second;
    if (current == locked) continue;
    const std::string& name = names.listed[i];
    violations.push_back(ContinuityViolation{
        scene, ViolationType::ImpossibleLocation,
        name + " appears at '" + current + "' but was locked in '" + locked + "' with no escape shown.",
        "Scene " + number(scene - 1) + ": PhysicalConstraint(" + name + ", locked in " + locked +
            ") is active. Scene " + number(scene) + ": CharacterAt(" + name + ", " + current +
            ") with no intervening release event.",
        location_severity,
        "Either remove the physical constraint in the previous scene, add a scene showing " + name +
            "'s escape/release, or adjust the timeline."});
  }
}

// What in the running set excuses a character's new knowledge besides a path
// of tellings: a sighting of it, any meeting at all, or a telling of it.
struct Excuses {
  // One CoLocated fact excuses later knowledge of both characters, whoever they met and whatever
  // was learned.
  std::unordered_set<std::string> met;
  std::unordered_set<std::string> told;  // listener, a NUL, then the content

  // The NUL keeps the two parts apart: without it, listener "ann" with "abc" and listener "anna"
  // with "bc" would share the key "annabc".
  static std::string telling(std::string_view listener, std::string_view content) {
    std::string key(listener);
    key.push_back('\0');
    key += content;
    return key;
  }

  static Excuses of(const FactSet& facts) {
    Excuses excuses;
    for (const WorldFact& fact : facts) {
      if (const auto* met = std::get_if<CoLocated>(&fact)) {
        excuses.met.insert(met->character_a);
        excuses.met.insert(met->character_b);
      } else if (const auto* vector = std::get_if<CommunicationVector>(&fact)) {
        excuses.told.insert(telling(vector->to, vector->content));
      }
    }
    return excuses;
  }

  // Sightings are looked up in facts itself, so the caller must pass the set these excuses were
  // built from.
  bool cover(const FactSet& facts, const CharacterKnows& known) const {
    return facts.contains(CharacterWitnessed{known.character, known.information}) ||
           met.contains(known.character) || told.contains(telling(known.character, known.information));
  }
};

std::string display_name(const CharacterNames& names, const std::string& character) {
  const auto found = names.first_of.find(character);
  return found == names.first_of.end() ? character : names.listed[found->second];
}

void check_knowledge(std::size_t scene, const CharacterNames& names, const TrackerState& state,
                     const SceneDelta& delta, std::vector<ContinuityViolation>& violations) {
  // Gathered at most once per scene, and only when some new knowledge has no path in the graph,
  // since it takes a walk over the whole fact set. The graph already holds this scene's tellings;
  // these excuses come from earlier scenes only.
  std::optional<Excuses> excuses;
  for (const WorldFact& fact : delta.new_facts) {
    const auto* known = std::get_if<CharacterKnows>(&fact);
    if (known == nullptr || has_information_path(state.graph, known->character, known->information, scene)) continue;
    if (!excuses) excuses = Excuses::of(state.facts);
    if (excuses->cover(state.facts, *known)) continue;
    const std::string name = display_name(names, known->character);
    const std::string& info = known->information;
    violations.push_back(ContinuityViolation{
        scene, ViolationType::ImpossibleKnowledge,
        name + " references '" + info + "' but no valid information path exists.",
        "Character " + name + " acquires knowledge '" + info + "' in scene " + number(scene) + ", but: - " + name +
            " was not present when this information was established. - No character who knew this communicated "
            "with " +
            name + " before scene " + number(scene) + ". - No written record of this information was accessible to " +
            name + ".",
        knowledge_severity,
        "Add a scene where " + name + " learns '" + info +
            "' \u2014 either witness it directly, be told by someone who knows, or find written evidence."});
  }
}

// Every placed character under its current place, the places in the order
// the characters come.
void append_timeline(std::size_t scene, const TrackerState& state, std::vector<LocationTimelineEntry>& timeline) {
  std::unordered_map<std::string_view, std::size_t> entry_of;
  for (const auto& [character, place] : state.current_location) {
    // timeline.size() is the index the entry gets if the place is new. With ann and cy in the hall
    // and bob in the yard, ann opens the hall entry, bob the yard entry, and cy joins ann's.
    const auto [found, added] = entry_of.try_emplace(place, timeline.size());
    if (added) timeline.emplace_back(scene, place, std::vector<std::string>{});
    std::get<2>(timeline[found->second]).push_back(character);
  }
}

void merge(FactSet& facts, const SceneDelta& delta) {
  // Erasing comes first because one scene can end and restore the same placement. A character who
  // leaves the hall and returns has it among both the invalidated and the new facts, and it must
  // survive the merge.
  for (const WorldFact& ended : delta.invalidated_facts) facts.erase(ended);
  facts.insert(delta.new_facts.begin(), delta.new_facts.end());
}

std::vector<std::string> members(const std::unordered_map<std::string, std::set<std::string>>& sets,
                                 const std::string& character) {
  const auto found = sets.find(character);
  if (found == sets.end()) return {};
  return {found->second.begin(), found->second.end()};
}

template <typename List>
List copy_of(const std::unordered_map<std::string, List>& lists, const std::string& character) {
  const auto found = lists.find(character);
  return found == lists.end() ? List{} : found->second;
}

std::vector<CharacterKnowledgeState> character_knowledge(const CharacterNames& names, const TrackerState& state) {
  std::vector<CharacterKnowledgeState> out;
  out.reserve(names.listed.size());
  for (std::size_t i = 0; i < names.listed.size(); ++i) {
    const std::string& character = names.lower[i];
    // A character who was never placed has no entry here and gets nullopt.
    const auto place = state.current_location.find(character);
    out.push_back(CharacterKnowledgeState{
        names.listed[i], members(state.knows, character), members(state.witnessed, character),
        copy_of(state.told_by, character), copy_of(state.locations_visited, character),
        place == state.current_location.end() ? std::nullopt : std::optional<std::string>(place->second)});
  }
  return out;
}

double continuity_score(const std::vector<ContinuityViolation>& violations, std::size_t scenes) {
  double severity = 0.0;
  for (const ContinuityViolation& violation : violations) severity += violation.severity;
  // Half the scene count is the total severity that brings the score down to 0. Four scenes with
  // one violation of each kind give 1 - 1.7 / 2 = 0.15, and larger totals are clamped. The count
  // must not be 0, which track ensures.
  return std::clamp(1.0 - severity / (static_cast<double>(scenes) / 2.0), 0.0, 1.0);
}

WorldStateResult track(const std::vector<std::string>& scenes, const std::vector<std::string>& characters) {
  WorldStateResult result;
  // Returning here leaves the defaults, a score of 1.0 and a complexity of 0.0, and keeps the
  // later divisions by the scene count away from zero.
  if (scenes.empty() || characters.empty()) return result;
  const std::shared_ptr<const Patterns> patterns = compile_cached(characters);
  const CharacterNames names = CharacterNames::of(characters);
  TrackerState state = TrackerState::of_characters(names);
  result.snapshots.reserve(scenes.size());
  for (std::size_t scene = 0; scene < scenes.size(); ++scene) {
    SceneDelta delta;
    extract_scene_facts(scenes[scene], scene, names, *patterns, state, delta);
    append_timeline(scene, state, result.location_timeline);
    // Checked against the set as it stood before this scene.
    if (scene > 0) {
      check_locations(scene, names, state, delta, result.violations);
      check_knowledge(scene, names, state, delta, result.violations);
    }
    merge(state.facts, delta);
    // The merged facts are copied but the delta's lists are moved out, so the checks and the merge
    // must come before this.
    result.snapshots.push_back(WorldStateSnapshot{scene, {state.facts.begin(), state.facts.end()},
                                                  std::move(delta.new_facts), std::move(delta.invalidated_facts)});
  }
  result.character_knowledge = character_knowledge(names, state);
  result.information_flow = std::move(state.information_flow);
  result.continuity_score = continuity_score(result.violations, scenes.size());
  result.world_complexity = static_cast<double>(state.facts.size()) / static_cast<double>(scenes.size());
  return result;
}

}  // namespace

std::variant<WorldStateResult, substrate::error::Error> track_world_state(const std::vector<std::string>& scenes,
                                                               const std::vector<std::string>& characters) {
  // Only these two regex exceptions become an Error; others pass through to the caller. Results
  // gathered before the failure are dropped.
  try {
    return track(scenes, characters);
  } catch (const regex::CompileError& failure) {
    return substrate::error::Error::analysis_failed(std::string("world-state patterns: ") + failure.what());
  } catch (const regex::MatchError& failure) {
    return substrate::error::Error::analysis_failed(std::string("world-state patterns: ") + failure.what());
  }
}

}  // namespace plotglass::continuity::world_state
