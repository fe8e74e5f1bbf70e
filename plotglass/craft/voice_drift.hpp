#pragma once
// One character compared with itself over time: how far the current voice has
// moved from a baseline, feature by feature, with notes on what moved.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/craft/voice_profile.hpp"

namespace plotglass::craft::voice {

struct FeatureDrift {
  std::string feature;
  double delta = 0;     // normalised current minus normalised baseline, -1 to 1
  double baseline = 0;  // raw values of the two profiles
  double current = 0;
};

struct VoiceDrift {
  double overall = 0;  // mean |delta|, 0 to 1
  std::vector<FeatureDrift> per_feature;  // largest |delta| first
  std::vector<std::string> notes;
  bool drifted = false;
};

// The note on one feature's move ("Sentences rose (avg 8.0 → 12.0 words; 16% of range).").
std::string drift_note(const FeatureDrift& drift);

VoiceDrift measure_voice_drift(const CharacterVoiceProfile& baseline, const CharacterVoiceProfile& current);

VoiceDrift measure_voice_drift_from_text(std::string_view character, std::span<const std::string> baseline_lines,
                                         std::span<const std::string> current_lines);

}  // namespace plotglass::craft::voice
