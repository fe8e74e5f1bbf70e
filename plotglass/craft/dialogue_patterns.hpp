#pragma once
// Dialogue patterns over attributed lines (usually of many scenes): how much is
// attributed, who speaks how much and how, which voices sound alike, and the
// flow of conversation (who answers whom, who dominates a scene, who never
// opens an exchange, monologues).
#include <cstddef>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "plotglass/craft/dialogue.hpp"
#include "plotglass/craft/voice_pairs.hpp"

namespace plotglass::craft::dialogue {

// A map from character names to values, in the order the names were first
// listed; a name entered again replaces its value in place.
template <typename Value>
using ByCharacter = std::vector<std::pair<std::string, Value>>;

struct DialogueCharacterStats {
  std::size_t line_count = 0;
  std::size_t word_count = 0;
  double avg_line_length = 0.0;
  double vocabulary_richness = 0.0;
  double question_rate = 0.0;
  double exclamation_rate = 0.0;
};

struct VoiceProfile {
  double avg_word_length = 0.0;
  double vocabulary_richness = 0.0;
  double question_frequency = 0.0;
  double avg_line_length = 0.0;
  double formality_score = 0.0;
  double tag_variety_score = 0.0;
  std::vector<std::string> speech_verbs_used;  // ascending byte order
};

struct SameSoundingPair {
  std::string character_a;
  std::string character_b;
  double similarity = 0.0;
};

// How many times `to` spoke right after `from` in the same scene.
struct ConversationEdge {
  std::string from;
  std::string to;
  std::size_t count = 0;
};

struct Monologue {
  std::string speaker;
  std::size_t line_count = 0;
  std::size_t scene_id = 0;
};

struct ConversationFlow {
  std::vector<ConversationEdge> edges;
  std::vector<std::string> dominators;  // ascending byte order
  std::vector<std::string> never_initiators;
  std::vector<Monologue> monologues;
};

struct DialogueAnalysis {
  std::size_t total_lines = 0;
  std::size_t attributed_lines = 0;
  double attribution_rate = 0.0;
  ByCharacter<DialogueCharacterStats> per_character;
  ByCharacter<double> dialogue_distribution;
  std::string most_talkative;
  std::string most_verbose;
  ByCharacter<VoiceProfile> voice_profiles;
  std::vector<SameSoundingPair> same_sounding_pairs;  // most similar first
  ConversationFlow conversation_flow;
};

// Statistics and profiles cover the listed characters that speak (speakers
// compared exactly); counts and the flow cover every line, the flow only the
// attributed ones. Fails only with an invalid-input error when the listed
// characters that speak give more than `max_voice_pairs` pairs of profiles.
std::variant<DialogueAnalysis, substrate::error::Error> analyze_dialogue_patterns(const std::vector<DialogueLine>& lines,
                                                                      const std::vector<std::string>& characters);

}  // namespace plotglass::craft::dialogue
