#pragma once
// A voice profile as numbers in 0..1, one per feature, so that profiles can be
// compared whatever the scale of each measure.
#include <array>
#include <cstddef>
#include <string_view>

#include "plotglass/craft/voice_profile.hpp"

namespace plotglass::craft::voice {

// The seven features, in their fixed order; the first six are the dimensions
// on which two characters are compared.
enum class Feature {
  SentenceLength,
  Vocabulary,
  QuestionRate,
  ExclamationRate,
  ContractionRate,
  Formality,
  WordLength,
};

inline constexpr std::array<Feature, 7> all_features{Feature::SentenceLength,  Feature::Vocabulary,
                                                     Feature::QuestionRate,    Feature::ExclamationRate,
                                                     Feature::ContractionRate, Feature::Formality,
                                                     Feature::WordLength};
inline constexpr std::size_t comparison_dimensions = 6;

// "sentence_length", "vocabulary", ... "word_length".
std::string_view feature_name(Feature feature);

// max(0, min(1, x)); NaN gives 0, so a profile with a NaN field still compares.
double clamp(double x);

// The profile field a feature rests on, unscaled.
double raw_feature_value(const CharacterVoiceProfile& profile, Feature feature);
// The feature scaled and clamped to 0..1.
double normalized_value(const CharacterVoiceProfile& profile, Feature feature);

// The first six normalised values, in feature order.
std::array<double, comparison_dimensions> normalize_vectors(const CharacterVoiceProfile& profile);

}  // namespace plotglass::craft::voice
