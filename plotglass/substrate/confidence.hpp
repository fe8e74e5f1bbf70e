#pragma once
// How far the host may trust an analysis of a piece of text: a scene score
// from its length and share of word characters, a finding score that blends a
// hit rate with a prior, and a readability score that grows with sample size.
#include <cstdint>
#include <string_view>

namespace plotglass::substrate::confidence {

struct SceneConfidence {
  std::uint64_t scene_id;
  double data_quality;       // share of word characters, 0 to 1
  double word_count_factor;  // 0.3, 0.6, 0.8 or 1.0
  double overall;            // sqrt(word_count_factor * data_quality)
};

// The three fields always hold the same value.
struct ReadabilityConfidence {
  double fkgl_confidence;
  double overall;
  double sample_adequacy;
};

SceneConfidence compute_scene_confidence(std::string_view text, std::uint64_t scene_id);

// hits / total * 0.7 + prior * 0.3, or 0 for a total of 0; not clamped.
double compute_finding_confidence(std::uint32_t hits, std::uint32_t total, double prior);

ReadabilityConfidence compute_readability_confidence(std::uint32_t words, std::uint32_t sentences);

}  // namespace plotglass::substrate::confidence
