/*
 * Measures how far a character's voice has moved between two profiles and words the larger moves
 * as notes. Each feature is normalised in both profiles and subtracted; the mean size of those
 * differences decides whether the voice has drifted. The differences are then sorted by size, and
 * the notes are written in that same order. Scores use normalised values, while notes quote the
 * raw ones.
 */
#include "plotglass/craft/voice_drift.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "plotglass/craft/voice_features.hpp"
#include "plotglass/substrate/advice_text.hpp"

namespace plotglass::craft::voice {
namespace {

namespace advice_text = plotglass::substrate::advice_text;

// Applies to a single feature, whereas drift_threshold applies to the mean over all seven. A voice
// can therefore have notes without counting as drifted.
constexpr double note_threshold = 0.1;
constexpr double drift_threshold = 0.15;

// The sort key of a drift: its size, NaN below every number so it comes last.
// The clamped features keep NaN out of the deltas today; the key keeps the
// comparison a strict weak order whatever the features become.
double drift_size(const FeatureDrift& drift) {
  const double size = std::abs(drift.delta);
  return std::isnan(size) ? -std::numeric_limits<double>::infinity() : size;
}

}  // namespace

// Chooses the wording by feature name, so these strings must match feature_name exactly; any other
// name gives an empty note. A delta of zero would read as "fell", but measure_voice_drift asks for
// notes only from 0.1 upwards.
std::string drift_note(const FeatureDrift& drift) {
  const std::string_view direction = drift.delta > 0 ? "rose" : "fell";
  // The move as a percentage of the normalised range: 8 to 12 words is 12/25 - 8/25 = 0.16, so 16.
  // The three rate notes leave it out, as their raw values are already percentages.
  const auto magnitude = advice_text::whole_count<std::uint32_t>(std::abs(drift.delta) * 100);
  const double from = drift.baseline;
  const double to = drift.current;
  const std::string_view feature = drift.feature;
  if (feature == "sentence_length")
    return advice_text::fill("Sentences {} (avg {:.1} → {:.1} words; {}% of range).",
                             {direction, from, to, magnitude});
  if (feature == "vocabulary")
    return advice_text::fill("Vocabulary richness {} ({:.2} → {:.2}; {}% of range).",
                             {direction, from, to, magnitude});
  if (feature == "question_rate")
    return advice_text::fill("Question rate {} ({:.0}% → {:.0}% of lines).", {direction, from * 100, to * 100});
  if (feature == "exclamation_rate")
    return advice_text::fill("Exclamation rate {} ({:.0}% → {:.0}% of lines).", {direction, from * 100, to * 100});
  if (feature == "contraction_rate")
    return advice_text::fill("Contraction use {} ({:.1}% → {:.1}% of words).", {direction, from * 100, to * 100});
  if (feature == "formality")
    return advice_text::fill("Formality {} ({:.2} → {:.2}; {}% of range).", {direction, from, to, magnitude});
  if (feature == "word_length")
    return advice_text::fill("Word length {} (avg {:.1} → {:.1} chars; {}% of range).",
                             {direction, from, to, magnitude});
  return {};
}

VoiceDrift measure_voice_drift(const CharacterVoiceProfile& baseline, const CharacterVoiceProfile& current) {
  VoiceDrift drift;
  drift.per_feature.reserve(all_features.size());
  double total = 0;
  for (const Feature feature : all_features) {
    // Both values are clamped before subtracting, so movement beyond the end of a range does not
    // register: sentences going from 30 to 40 words give 0.
    const double delta = normalized_value(current, feature) - normalized_value(baseline, feature);
    total += std::abs(delta);
    drift.per_feature.push_back({.feature = std::string(feature_name(feature)),
                                 .delta = delta,
                                 .baseline = raw_feature_value(baseline, feature),
                                 .current = raw_feature_value(current, feature)});
  }
  // The mean dilutes a lone change. One feature crossing its whole range gives 1/7, about 0.143,
  // which stays under the 0.15 drift threshold.
  drift.overall = clamp(total / static_cast<double>(all_features.size()));
  // Stable, so features that moved equally stay in all_features order and the notes come out the
  // same on each run.
  std::stable_sort(drift.per_feature.begin(), drift.per_feature.end(),
                   [](const FeatureDrift& a, const FeatureDrift& b) { return drift_size(a) > drift_size(b); });
  for (const FeatureDrift& feature : drift.per_feature)
    if (std::abs(feature.delta) >= note_threshold) drift.notes.push_back(drift_note(feature));
  drift.drifted = drift.overall >= drift_threshold;
  return drift;
}

VoiceDrift measure_voice_drift_from_text(std::string_view character, std::span<const std::string> baseline_lines,
                                         std::span<const std::string> current_lines) {
  // An empty side is not special here: it becomes a profile of zeros with formality 0.5, and drift
  // is measured against those values.
  return measure_voice_drift(build_voice_profile(character, baseline_lines),
                             build_voice_profile(character, current_lines));
}

}  // namespace plotglass::craft::voice
