#pragma once
// Entity resolution: the host's mentions of story entities grouped into
// entities whose surfaces name the same thing (their content words nest and
// their embeddings, where both sides have them, point the same way), then
// optionally reshaped by the user's corrections.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plotglass/substrate/provenance.hpp"

namespace plotglass::continuity::entity {

using substrate::provenance::Provenance;

// One occurrence of an entity; an empty embedding means the host gave none.
struct Mention {
  std::string surface;
  std::vector<double> embedding;
};

enum class EntityType { Character, Setting, Symbol, Other };

// "character", "setting", "symbol" or "other".
std::string_view to_string(EntityType kind);

// The kind named by one of those four texts (case matters); nothing otherwise.
std::optional<EntityType> parse_entity_type(std::string_view text);

// The failure text for a kind `parse_entity_type` does not know, quoted by its excerpt.
std::string unknown_kind_message(std::string_view text);

struct Entity {
  std::string id;  // "ent-" + slug of the canonical; not unique
  std::string canonical;
  EntityType kind;
  std::vector<std::string> aliases;
  std::size_t mention_count;
  double confidence;  // rounded to 4 decimals
  Provenance provenance;
};

// A surface with the number of mentions (or the weight) it stands for.
struct WeightedSurface {
  std::string surface;
  std::size_t count;
};

// The surface split at every character that is neither alphabetic nor numeric,
// each piece lowercased, title and article words ("the", "mr", "captain", ...)
// dropped; order and repeats kept.
std::vector<std::string> content_tokens(std::string_view surface);

// The content tokens with the first one put through the nickname table
// ("bob" becomes "robert").
// Public for its unit tests only.
std::vector<std::string> normalized_tokens(std::string_view surface);

// The entity named `canonical` with these other surfaces and mentions: its id
// is "ent-" + the canonical's slug, and its confidence grows with the number of
// aliases (0.1 each, 0.3 at most) and of mentions (0.14 each, 0.7 at most).
Entity make_entity(std::string canonical, std::vector<std::string> aliases, std::size_t mentions, EntityType kind,
                   Provenance provenance);

// The entity of one non-empty group of surfaces: the canonical is the surface with the
// most mentions (then the longest; then the first), the others its aliases.
Entity finish_cluster(std::vector<WeightedSurface> surfaces, EntityType kind);

// Clusters the mentions in order, each joining the first cluster that has a
// surface whose token set nests with its own and whose running centroid has a
// cosine of at least `floor` with its embedding (when both have one).
std::vector<Entity> resolve_with_floor(const std::vector<Mention>& mentions, EntityType kind, double floor);

// `resolve_with_floor` with the floor 0.45.
std::vector<Entity> resolve(const std::vector<Mention>& mentions, EntityType kind);

// A correction: the surface names no entity, or belongs to the entity with
// this canonical name.
struct Reject {};
struct Assign {
  std::string canonical;
};
using CorrectionAction = std::variant<Assign, Reject>;

struct EntityCorrection {
  std::string surface;
  CorrectionAction action;
};

// Resolves, then applies the corrections: a rejected surface drops its
// mentions, an assigned one moves to the named entity (created when no entity
// has that canonical), which becomes user-edited. When several corrections
// name one surface, the last one counts.
std::vector<Entity> resolve_with_corrections(const std::vector<Mention>& mentions, EntityType kind,
                                             const std::vector<EntityCorrection>& corrections);

}  // namespace plotglass::continuity::entity
