/*
 * Maps each feature to its name, its raw profile field and its value on a common 0..1 scale. Pair
 * comparison takes the first six scaled values as a vector, while drift measurement reads all
 * seven one at a time.
 */
#include "plotglass/craft/voice_features.hpp"

namespace plotglass::craft::voice {

std::string_view feature_name(Feature feature) {
  switch (feature) {
    case Feature::SentenceLength: return "sentence_length";
    case Feature::Vocabulary: return "vocabulary";
    case Feature::QuestionRate: return "question_rate";
    case Feature::ExclamationRate: return "exclamation_rate";
    case Feature::ContractionRate: return "contraction_rate";
    case Feature::Formality: return "formality";
    case Feature::WordLength: return "word_length";
  }
  return {};
}

double clamp(double x) {
  if (!(x > 0)) return 0;  // NaN included
  return x < 1 ? x : 1;
}

double raw_feature_value(const CharacterVoiceProfile& profile, Feature feature) {
  switch (feature) {
    case Feature::SentenceLength: return profile.avg_sentence_length;
    case Feature::Vocabulary: return profile.vocabulary_richness;
    case Feature::QuestionRate: return profile.question_rate;
    case Feature::ExclamationRate: return profile.exclamation_rate;
    case Feature::ContractionRate: return profile.contraction_rate;
    case Feature::Formality: return profile.formality_score;
    case Feature::WordLength: return profile.avg_word_length;
  }
  return 0;
}

// Each scale sets where a feature saturates: 25 words per sentence, a contraction rate of 0.25,
// and word lengths from 3 to 9 bytes. So 12 words give 0.48, a contraction rate of 0.1 gives 0.4,
// and 4.5 bytes give 0.25.
double normalized_value(const CharacterVoiceProfile& profile, Feature feature) {
  const double raw = raw_feature_value(profile, feature);
  switch (feature) {
    case Feature::SentenceLength: return clamp(raw / 25);
    case Feature::ContractionRate: return clamp(4 * raw);
    case Feature::WordLength: return clamp((raw - 3) / 6);
    // The remaining features are already fractions.
    default: return clamp(raw);
  }
}

// Relies on WordLength standing last in all_features, which keeps it out of the vector.
std::array<double, comparison_dimensions> normalize_vectors(const CharacterVoiceProfile& profile) {
  std::array<double, comparison_dimensions> vector{};
  for (std::size_t index = 0; index < comparison_dimensions; ++index)
    vector[index] = normalized_value(profile, all_features[index]);
  return vector;
}

}  // namespace plotglass::craft::voice
