/*
 * Turns one scene's text into facts by running the patterns over it, resolving name slots to
 * listed characters and cleaning the captured values. Placements and knowledge also change the
 * TrackerState, while possessions, locks, confinement, solitude and co-locations only add to the
 * SceneDelta. Placements must run first, because locks and co-locations read the current_location
 * they leave behind. state.facts is only read here, so during a scene it still describes the story
 * up to the scene before.
 */
#include "plotglass/continuity/world_state_extraction.hpp"

#include <algorithm>
#include <unordered_set>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"
#include "embedded/ignored_object_word_list.hpp"
#include "plotglass/continuity/world_state_matches.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::continuity::world_state {
namespace {

namespace regex = substrate::regex;
using common::unicode::to_lower;
using common::unicode::trim_white_space;

// Counted in UTF-8 bytes after trimming and lowercasing, not in characters, so 21 letters of two
// bytes each (42 bytes) are already too long.
constexpr std::size_t max_value_bytes = 40;
// check_locations recognises a lock by this opening and cuts it off to get the place. The two
// texts below do not start with it, so they never count as locks.
constexpr std::string_view locked_in = "locked in ";
constexpr std::string_view cannot_leave_constraint = "cannot leave current location";
constexpr std::string_view alone_constraint = "alone \u2014 no other characters present";

const std::unordered_set<std::string_view>& ignored_object_words() {
  static const std::unordered_set<std::string_view> words = [] {
    const auto list = substrate::word_list::lines(embedded::ignored_object_word_list());
    return std::unordered_set<std::string_view>(list.begin(), list.end());
  }();
  return words;
}

// Decodes whole code points, so letters beyond ASCII count too. As a place, "room 12" passes and
// "12" does not.
bool has_alphabetic(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const auto decoded = common::utf8::decode(text, pos);
    if (common::unicode::is_alphabetic(decoded.code_point)) return true;
    pos += decoded.length;
  }
  return false;
}

bool fits(std::string_view value) { return !value.empty() && value.size() <= max_value_bytes; }

std::optional<std::string> clean_place(std::string_view captured) {
  std::string place = to_lower(trim_white_space(captured));
  if (!fits(place) || !has_alphabetic(place)) return std::nullopt;
  return place;
}

// Unlike a place, an object needs no letter, but ignored words are dropped. That lookup is exact,
// so the text has to be lowercased first.
std::optional<std::string> clean_object(std::string_view captured) {
  std::string object = to_lower(trim_white_space(captured));
  if (!fits(object) || ignored_object_words().contains(object)) return std::nullopt;
  return object;
}

// Case is kept and no length limit applies, so "The key" and "the key" are two separate pieces of
// knowledge.
std::string clean_information(std::string_view captured) { return std::string(trim_white_space(captured)); }

// The character of the match's first name slot.
std::optional<std::string_view> subject_of(const SlotMatch& match, const CharacterNames& names) {
  return names.in_slot(match.first_name);
}

// The characters of both name slots: two different characters, or nothing.
std::optional<std::pair<std::string_view, std::string_view>> pair_of(const SlotMatch& match,
                                                                     const CharacterNames& names) {
  const auto first = names.in_slot(match.first_name);
  const auto second = names.in_slot(match.second_name);
  // Both views are lowercase listed forms, so "Ann" and "ANN" compare equal, and a telling or gift
  // from a character to themselves is dropped.
  if (!first || !second || *first == *second) return std::nullopt;
  return std::pair{*first, *second};
}

void extract_placements(const Scene& scene, std::size_t scene_index, const CharacterNames& names,
                        const Patterns& patterns, TrackerState& state, SceneDelta& delta) {
  struct Placement {
    std::size_t start;
    std::string character;
    std::string place;
  };
  std::vector<Placement> placements;
  // The patterns run one after the other, so hits come grouped by pattern. A move to the yard at
  // byte 40 and a location in the hall at byte 120 are collected as hall, yard and sorted into
  // yard, hall, which leaves the character in the hall. At equal starts the stable sort keeps
  // located before moved, so the move decides.
  for (const Pattern kind : {Pattern::located, Pattern::moved}) {
    const SlotPattern& pattern = patterns[kind];
    for_each_match(pattern, scene, [&](const SlotMatch& match) {
      const auto character = subject_of(match, names);
      auto place = clean_place(match.value);
      if (character && place) placements.push_back({match.start, std::string(*character), std::move(*place)});
    });
  }
  // Recorded as they stand in the text, so the last placement of a scene is
  // the character's place after it.
  std::stable_sort(placements.begin(), placements.end(),
                   [](const Placement& a, const Placement& b) { return a.start < b.start; });
  for (const Placement& placement : placements)
    update_character_location(placement.character, placement.place, scene_index, state, delta);
}

void learn(TrackerState& state, SceneDelta& delta, std::string_view character, std::string information) {
  state.knows[std::string(character)].insert(information);
  delta.new_facts.push_back(CharacterKnows{std::string(character), std::move(information)});
}

void extract_knowledge(const Scene& scene, std::size_t scene_index, const CharacterNames& names,
                       const Patterns& patterns, TrackerState& state, SceneDelta& delta) {
  const SlotPattern& told = patterns[Pattern::told];
  for_each_match(told, scene, [&](const SlotMatch& match) {
    const auto pair = pair_of(match, names);
    if (!pair) return;
    const std::string teller(pair->first);
    const std::string listener(pair->second);
    const std::string information = clean_information(match.value);
    state.knows[listener].insert(information);
    state.told_by[listener].emplace_back(teller, information);
    // Entered during extraction so that check_knowledge, which runs afterwards, finds the telling
    // in the graph. Nothing is added to what the teller knows.
    state.graph.add_telling(teller, listener, scene_index, information);
    state.information_flow.emplace_back(scene_index, teller, listener, information);
    delta.new_facts.push_back(CommunicationVector{teller, listener, information});
    delta.new_facts.push_back(CharacterKnows{listener, information});
  });

  const auto each_subject_value = [&](Pattern kind, auto&& use) {
    const SlotPattern& pattern = patterns[kind];
    for_each_match(pattern, scene, [&](const SlotMatch& match) {
      if (const auto character = subject_of(match, names)) use(*character, clean_information(match.value));
    });
  };
  const auto learned = [&](std::string_view character, std::string information) {
    learn(state, delta, character, std::move(information));
  };
  each_subject_value(Pattern::discovered, learned);
  // Seeing fills witnessed rather than knows and makes no CharacterKnows, so it is not itself
  // checked. The CharacterWitnessed fact can excuse the same information as knowledge in a later
  // scene.
  each_subject_value(Pattern::saw, [&](std::string_view character, std::string event) {
    state.witnessed[std::string(character)].insert(event);
    delta.new_facts.push_back(CharacterWitnessed{std::string(character), std::move(event)});
  });
  each_subject_value(Pattern::overheard, learned);
  each_subject_value(Pattern::read, learned);
  each_subject_value(Pattern::realized, learned);
}

void extract_possessions(const Scene& scene, const CharacterNames& names, const Patterns& patterns,
                         SceneDelta& delta) {
  for (const Pattern kind : {Pattern::picked_up, Pattern::held, Pattern::took}) {
    const SlotPattern& pattern = patterns[kind];
    for_each_match(pattern, scene, [&](const SlotMatch& match) {
      const auto character = subject_of(match, names);
      auto object = clean_object(match.value);
      if (character && object)
        delta.new_facts.push_back(CharacterPossesses{std::string(*character), std::move(*object)});
    });
  }
  // The giver keeps whatever possession the running set already records.
  const SlotPattern& gave = patterns[Pattern::gave];
  for_each_match(gave, scene, [&](const SlotMatch& match) {
    const auto pair = pair_of(match, names);
    auto object = clean_object(match.value);
    if (pair && object) delta.new_facts.push_back(CharacterPossesses{std::string(pair->second), std::move(*object)});
  });
}

void extract_locks(const Scene& scene, const Patterns& patterns, const TrackerState& state, SceneDelta& delta) {
  // The match is not tied to a name: once it succeeds, each placed character whose lowercase name
  // occurs in the scene text is locked in their current place. With ann in the cellar this gives
  // "locked in cellar". With nobody placed, both the search and the lowercasing are skipped.
  if (state.current_location.empty() || !patterns[Pattern::locked_door].regex.is_match(scene.text)) return;
  const std::string lowered = to_lower(scene.text);
  for (const auto& [character, place] : state.current_location)
    if (lowered.find(character) != std::string::npos)
      delta.new_facts.push_back(PhysicalConstraint{character, std::string(locked_in) + place});
}

void extract_constraint(const Scene& scene, const CharacterNames& names, const SlotPattern& pattern,
                        std::string_view constraint, SceneDelta& delta) {
  for_each_match(pattern, scene, [&](const SlotMatch& match) {
    if (const auto character = subject_of(match, names))
      delta.new_facts.push_back(PhysicalConstraint{std::string(*character), std::string(constraint)});
  });
}

// Pairs in list order (i < j), found through each place's occupants rather
// than by trying every pair of names.
void extract_co_locations(const CharacterNames& names, const TrackerState& state, SceneDelta& delta) {
  const auto& places = state.current_location;
  if (places.empty()) return;
  std::unordered_map<std::string_view, std::vector<std::size_t>> occupants;
  std::vector<const std::vector<std::size_t>*> occupants_of(names.lower.size(), nullptr);
  for (std::size_t i = 0; i < names.lower.size(); ++i) {
    const auto place = places.find(names.lower[i]);
    // Positions are added in rising order, so each list is sorted, which upper_bound below depends
    // on.
    if (place != places.end()) occupants[place->second].push_back(i);
  }
  for (const auto& [place, listed] : occupants)
    for (const std::size_t i : listed) occupants_of[i] = &listed;
  for (std::size_t i = 0; i < names.lower.size(); ++i) {
    if (occupants_of[i] == nullptr) continue;
    const std::vector<std::size_t>& sharing = *occupants_of[i];
    // Starting after i yields a pair once. With ann (0) and cy (2) in the hall and bob (1) in the
    // yard, only (0, 2) comes out.
    for (auto j = std::upper_bound(sharing.begin(), sharing.end(), i); j != sharing.end(); ++j) {
      CoLocated fact{names.lower[i], names.lower[*j]};
      // The running set holds earlier scenes only, so two characters who stay together yield this
      // fact in their first shared scene and not again.
      if (!state.facts.contains(fact)) delta.new_facts.push_back(std::move(fact));
    }
  }
}

}  // namespace

CharacterNames CharacterNames::of(const std::vector<std::string>& characters) {
  CharacterNames names{characters, {}, {}};
  names.lower.reserve(characters.size());
  for (const std::string& name : characters) names.lower.push_back(to_lower(name));
  // try_emplace leaves an existing entry alone, so for Ann, Bob, ANN the key "ann" stays at
  // position 0.
  for (std::size_t i = 0; i < names.lower.size(); ++i) names.first_of.try_emplace(names.lower[i], i);
  return names;
}

// The returned view points into lower, so it is good only while this object lives unchanged. The
// whole slot must match: "Ann Lee" does not find a listed "Ann".
std::optional<std::string_view> CharacterNames::in_slot(std::string_view slot) const {
  if (slot.empty()) return std::nullopt;
  const auto found = first_of.find(to_lower(slot));
  if (found == first_of.end()) return std::nullopt;
  return lower[found->second];
}

TrackerState TrackerState::of_characters(const CharacterNames& names) {
  TrackerState state;
  state.graph = KnowledgeGraph::of_characters(names.listed);
  // Indexing alone creates the empty entries. current_location gets none, because a missing entry
  // there is what marks a character as not yet placed.
  for (const std::string& name : names.lower) {
    state.knows[name];
    state.witnessed[name];
    state.told_by[name];
    state.locations_visited[name];
  }
  return state;
}

void update_character_location(const std::string& character, const std::string& place, std::size_t scene_index,
                               TrackerState& state, SceneDelta& delta) {
  const auto previous = state.current_location.find(character);
  if (previous != state.current_location.end() && previous->second != place) {
    CharacterAt ended{character, previous->second};
    // A placement made earlier in this same scene is not in facts yet, so it is not ended. Going
    // from an earlier scene's hall to the yard and then the cellar invalidates only the hall.
    if (state.facts.contains(ended)) delta.invalidated_facts.push_back(std::move(ended));
  }
  // Overwrites the place that previous refers to, so the ended fact has to be built before this.
  state.current_location.insert_or_assign(character, place);
  state.locations_visited[character].emplace_back(scene_index, place);
  delta.new_facts.push_back(CharacterAt{character, place});
}

void extract_scene_facts(std::string_view text, std::size_t scene_index, const CharacterNames& names,
                         const Patterns& patterns, TrackerState& state, SceneDelta& delta) {
  const Scene scene = Scene::of(text, patterns);
  extract_placements(scene, scene_index, names, patterns, state, delta);
  extract_knowledge(scene, scene_index, names, patterns, state, delta);
  extract_possessions(scene, names, patterns, delta);
  extract_locks(scene, patterns, state, delta);
  extract_constraint(scene, names, patterns[Pattern::cannot_leave], cannot_leave_constraint, delta);
  extract_constraint(scene, names, patterns[Pattern::alone_in], alone_constraint, delta);
  extract_co_locations(names, state, delta);
}

}  // namespace plotglass::continuity::world_state
