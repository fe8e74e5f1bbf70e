#pragma once
// Characters compared with one another: how alike each pair sounds, and
// advice for the pairs that sound too alike.
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "plotglass/craft/voice_profile.hpp"
#include "plotglass/craft/voice_pairs.hpp"

namespace plotglass::craft::voice {

struct VoiceSimilarity {
  std::string char_a;  // the earlier profile's name
  std::string char_b;  // the later profile's name
  double similarity = 0;  // 0 to 1
  std::string most_similar_dimension;
  std::string suggestion;  // empty unless the pair is too alike
};

struct VoiceAnalysisResult {
  std::vector<CharacterVoiceProfile> profiles;  // input order
  std::vector<VoiceSimilarity> similarities;
  bool distinct_voices = true;
};

// Pairs more alike than this get a suggestion and make the voices indistinct.
inline constexpr double similarity_threshold = 0.85;

// Every pair (i, j), i < j, in order of i and then j. Fails only with an
// invalid-input error when the profiles give more than `max_voice_pairs` pairs.
std::variant<std::vector<VoiceSimilarity>, substrate::error::Error> compare_voices(
    std::span<const CharacterVoiceProfile> profiles);

// Drops from every profile the phrases another profile also has (looked up
// before any removal), then keeps each profile's first ten.
void refine_unique_phrases(std::vector<CharacterVoiceProfile>& profiles);

// One profile per (name, lines) pair, in order, phrases refined, then compared.
// Fails as `compare_voices` does, before any profile is built.
std::variant<VoiceAnalysisResult, substrate::error::Error> analyze_character_voices(
    std::span<const std::pair<std::string, std::vector<std::string>>> characters);

}  // namespace plotglass::craft::voice
