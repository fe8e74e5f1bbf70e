#pragma once
// The record model of a thematic argument: the theses a story argues, the
// evidence its scenes give, the stances its characters take, how its themes
// meet, and notes for the author. No analysis fills it yet: tracking answers
// the empty result whatever it is given.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <variant>
#include <vector>

namespace plotglass::structure::thematic_argument {

enum class EvidenceValence { Supporting, Contradicting, Complicating, Transcending };

// How a piece of evidence reaches the reader.
namespace delivery {
struct CharacterAction {
  std::string character;
  std::string decision;
};
struct PlotConsequence {
  std::string cause;
};
struct Dialogue {
  std::string speaker;
};
struct Narration {};
struct Symbolism {
  std::string symbol;
};
struct StructuralParallel {
  std::size_t parallel_scene = 0;
};
}  // namespace delivery
using EvidenceDelivery = std::variant<delivery::CharacterAction, delivery::PlotConsequence, delivery::Dialogue,
                                      delivery::Narration, delivery::Symbolism, delivery::StructuralParallel>;

enum class ThemeInteractionType { Reinforcing, Tensioning, Independent, Subsumes };

struct ThematicThesis {
  std::size_t id = 0;
  std::string statement;
  double confidence = 0;
  bool is_primary = false;
  std::optional<std::string> antithesis;
  std::optional<std::string> synthesis;
};

struct ThematicEvidence {
  std::size_t scene = 0;
  std::size_t thesis_id = 0;
  EvidenceValence valence = EvidenceValence::Supporting;
  EvidenceDelivery delivery;
  std::string content;
  double weight = 0;
  std::optional<std::string> character;
};

struct CharacterThematicRole {
  std::string character;
  std::size_t thesis_id = 0;
  EvidenceValence position = EvidenceValence::Supporting;
  double articulacy = 0;
  double fair_hearing = 0;
  std::optional<std::pair<std::string, std::string>> thematic_arc;  // (from, to)
};

struct ThemeInteraction {
  std::size_t theme_a = 0;
  std::size_t theme_b = 0;
  ThemeInteractionType interaction_type = ThemeInteractionType::Reinforcing;
  std::vector<std::size_t> key_scenes;
};

struct ThematicNote {
  std::string note_type;
  std::string description;
  std::optional<std::string> suggestion;
};

struct ThematicArgumentResult {
  std::vector<ThematicThesis> theses;
  std::vector<ThematicEvidence> evidence;
  std::vector<CharacterThematicRole> character_roles;
  std::vector<ThemeInteraction> theme_interactions;
  double dialectical_score = 0;
  std::map<std::string, double> delivery_distribution;  // delivery name to share
  double embodied_ratio = 0;
  double conclusion_earned = 0;
  double evidence_balance = 0;
  double argument_strength = 0;
  std::vector<std::pair<std::uint32_t, std::string>> act_evolution;  // (act, summary)
  double propaganda_risk = 0;
  std::vector<ThematicNote> thematic_notes;
};

// The host's five inputs; nothing reads them yet, so the result is always the
// empty one, every number 0.
ThematicArgumentResult track_thematic_argument(
    const std::vector<std::string>& texts, const std::vector<std::pair<std::string, double>>& weighted_names,
    const std::vector<std::string>& names,
    const std::vector<std::tuple<std::string, std::size_t, std::string>>& triples, std::string_view label);

}  // namespace plotglass::structure::thematic_argument
