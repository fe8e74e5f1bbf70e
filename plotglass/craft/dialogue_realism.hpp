#pragma once
// How natural a manuscript's dialogue sounds: a voice per character, how alike
// their words are, expository and overlong turns, stilted formality, voices
// that sound the same, the balance of power between pairs, and overall scores.
// Speakers and character names are compared ignoring case.
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plotglass/craft/voice_pairs.hpp"
#include "plotglass/substrate/similarity.hpp"

namespace plotglass::craft::dialogue_realism {

// One turn of dialogue.
struct DialogueTurn {
  std::size_t scene = 0;
  std::string_view speaker;
  std::string_view text;
};

// The word use of one character's turns.
struct VoiceFingerprint {
  substrate::similarity::WordWeights word_frequencies;  // each word's share of all words
  std::size_t total_words = 0;
  std::size_t turns = 0;
  std::size_t contractions = 0;
  std::size_t questions = 0;     // "?" characters
  std::size_t exclamations = 0;  // "!" characters
};

struct CharacterVoice {
  std::string character;
  double avg_turn_length = 0.0;
  double vocabulary_richness = 0.0;
  double formality_level = 0.0;
  double contraction_rate = 0.0;
  double question_rate = 0.0;
  double exclamation_rate = 0.0;
  std::vector<std::string> frequent_words;  // at most 5
};

struct VoicePair {
  std::string character_a;
  std::string character_b;
  double similarity = 0.0;
};

struct DialogueIssue {
  std::size_t scene = 0;
  std::string issue_type;  // "info_dump", "unrealistic_formality" or "identical_voices"
  std::string description;
  double severity = 0.0;
  std::vector<std::string> characters;
};

struct PowerDynamic {
  std::string character_a;
  std::string character_b;
  std::string dominant;  // a character's name or "balanced"
  std::vector<std::string> indicators;
};

struct DialogueRealismResult {
  std::vector<CharacterVoice> character_voices;
  std::vector<VoicePair> voice_pairs;
  std::vector<DialogueIssue> issues;
  std::vector<PowerDynamic> power_dynamics;
  double overall_realism = 0.0;
  double voice_distinctiveness = 0.0;
  std::size_t info_dump_count = 0;
};

// Voices, pairs and power dynamics cover the listed characters that have
// turns; a name whose lowercase form was listed before is left out. Line issues
// cover every turn. Fails only with an invalid-input error when those
// characters give more than `max_voice_pairs` pairs.
std::variant<DialogueRealismResult, substrate::error::Error> analyze_dialogue_realism(
    const std::vector<DialogueTurn>& lines, const std::vector<std::string_view>& characters);

// Public for its unit tests only.
VoiceFingerprint build_fingerprint(const std::vector<std::string_view>& turns);

// 0..1: formal markers per turn, less what contractions take away.
double formality_score(std::size_t total_words, std::size_t contractions, const std::vector<std::string_view>& turns);

}  // namespace plotglass::craft::dialogue_realism
