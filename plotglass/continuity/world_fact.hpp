#pragma once
// One fact about the story world, as the world-state analysis finds it in the
// scenes. Facts compare and hash over their kind and every field, so the
// running fact set of a story is a hash set.
#include <cstddef>
#include <string>
#include <tuple>
#include <unordered_set>
#include <variant>

namespace plotglass::continuity::world_state {

// Character fields hold lowercase names; places and objects are lowercase;
// information, events and contents keep the scene's letters.
struct CharacterAt {
  std::string character, location;
  auto fields() const { return std::tie(character, location); }
  friend bool operator==(const CharacterAt&, const CharacterAt&) = default;
};
struct CharacterPossesses {
  std::string character, object;
  auto fields() const { return std::tie(character, object); }
  friend bool operator==(const CharacterPossesses&, const CharacterPossesses&) = default;
};
struct CharacterKnows {
  std::string character, information;
  auto fields() const { return std::tie(character, information); }
  friend bool operator==(const CharacterKnows&, const CharacterKnows&) = default;
};
struct CharacterWitnessed {
  std::string character, event;
  auto fields() const { return std::tie(character, event); }
  friend bool operator==(const CharacterWitnessed&, const CharacterWitnessed&) = default;
};
struct CoLocated {
  std::string character_a, character_b;
  auto fields() const { return std::tie(character_a, character_b); }
  friend bool operator==(const CoLocated&, const CoLocated&) = default;
};
struct CommunicationVector {
  std::string from, to, content;
  auto fields() const { return std::tie(from, to, content); }
  friend bool operator==(const CommunicationVector&, const CommunicationVector&) = default;
};
// No extraction step yields this kind or TemporalOrdering; both have their
// JSON form all the same.
struct ObjectAt {
  std::string object, location;
  auto fields() const { return std::tie(object, location); }
  friend bool operator==(const ObjectAt&, const ObjectAt&) = default;
};
struct PhysicalConstraint {
  std::string character, constraint;
  auto fields() const { return std::tie(character, constraint); }
  friend bool operator==(const PhysicalConstraint&, const PhysicalConstraint&) = default;
};
struct TemporalOrdering {
  std::string before, after;
  auto fields() const { return std::tie(before, after); }
  friend bool operator==(const TemporalOrdering&, const TemporalOrdering&) = default;
};

using WorldFact = std::variant<CharacterAt, CharacterPossesses, CharacterKnows, CharacterWitnessed, CoLocated,
                               CommunicationVector, ObjectAt, PhysicalConstraint, TemporalOrdering>;

struct WorldFactHash {
  std::size_t operator()(const WorldFact& fact) const noexcept;
};

using FactSet = std::unordered_set<WorldFact, WorldFactHash>;

}  // namespace plotglass::continuity::world_state
