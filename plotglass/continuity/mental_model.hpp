#pragma once
// The shape of the reader's mental model of a story: what the reader believes
// after each scene, the events that overturn those beliefs, dramatic ironies,
// narrator reliability and notes on the reading experience. No analysis fills
// it yet: `build_mental_model` answers with the same neutral result for any
// manuscript.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace plotglass::continuity::mental_model {

enum class BeliefCategory {
  Identity,
  Motivation,
  Allegiance,
  EventCause,
  Prediction,
  WorldRule,
  EmotionalState,
  Capability,
};

enum class EventType {
  Revelation,
  Twist,
  Confirmation,
  Complication,
  DramaticIronyEstablished,
  DramaticIronyResolved,
};

// The variant names ("Identity", "Revelation", ...).
const char* belief_category_name(BeliefCategory category);
const char* event_type_name(EventType type);

struct ReaderBelief {
  std::uint64_t id = 0;
  std::string subject;
  std::string proposition;
  double confidence = 0;
  std::uint64_t established_at = 0;
  std::uint64_t last_reinforced = 0;
  std::optional<bool> matches_truth;
  BeliefCategory category = BeliefCategory::Identity;
  double salience = 0;
  double source_reliability = 0;
  std::vector<std::uint64_t> inference_chain;
};

struct DramaticIrony {
  std::string knowledge;
  std::string ignorant_character;
  std::uint64_t established_at = 0;
  std::optional<std::uint64_t> resolved_at;
  double tension = 0;
};

struct BeliefState {
  std::uint64_t after_scene = 0;
  std::vector<ReaderBelief> beliefs;
  std::vector<ReaderBelief> invalidated;
  std::vector<ReaderBelief> introduced;
  double belief_gap = 0;
  double gap_delta = 0;
  std::vector<DramaticIrony> active_ironies;
  double archetype_divergence = 0;
};

struct InferenceChain {
  std::uint64_t conclusion_id = 0;
  std::vector<std::uint64_t> premise_ids;
  double strength = 0;
  std::string description;
};

struct NarratorReliability {
  double overall_score = 0;
  std::vector<std::pair<std::uint64_t, std::string>> unreliability_evidence;
  bool intentional = false;
};

struct NarrativeEvent {
  std::uint64_t scene = 0;
  double magnitude = 0;
  std::vector<std::string> affected_beliefs;
  EventType event_type = EventType::Revelation;
  double preparation_score = 0;
};

struct ReaderExperienceNote {
  std::uint64_t scene = 0;
  std::string note_type;
  std::string description;
  std::string craft_implication;
};

struct MentalModelResult {
  std::vector<BeliefState> trajectory;
  std::vector<NarrativeEvent> revelations;
  std::vector<NarrativeEvent> twists;
  std::vector<std::pair<std::uint64_t, std::uint64_t>> stasis_zones;
  std::vector<double> gap_curve;
  double management_score = 0;
  std::vector<DramaticIrony> dramatic_ironies;
  std::vector<std::tuple<std::uint64_t, double, std::string>> archetype_divergence_peaks;
  NarratorReliability narrator_reliability;
  std::vector<InferenceChain> inference_chains;
  std::vector<ReaderExperienceNote> reader_experience;
  std::string engagement_diagnosis;
};

// The neutral model: nothing believed, mid-way management, a reliable
// narrator. It takes the four text lists of the manuscript and reads none.
using TextList = std::span<const std::string_view>;
MentalModelResult build_mental_model(TextList, TextList, TextList, TextList);

}  // namespace plotglass::continuity::mental_model
