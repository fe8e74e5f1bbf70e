#pragma once
// Suspense read from the surface of a scene's prose: sentence-length spread,
// runs of short sentences, questions and exclamations, switches between
// dialogue and narration, runs of short paragraphs and suspense words, weighed
// into one score from 0 to 10; and the summary of a list of such scores.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::craft::syntax_tension {

struct SceneTensionResult {
  double score = 0;             // 0 to 10, 2 decimals
  double length_variation = 0;  // 3 decimals
  std::size_t burst_count = 0;
  std::size_t sentence_count = 0;
  double avg_sentence_length = 0;      // 1 decimal
  double question_density = 0;         // 3 decimals
  double dialogue_shift_score = 0;     // 3 decimals
  double paragraph_burst_score = 0;    // 3 decimals
  double exclamation_density = 0;      // 3 decimals
  double suspense_keyword_score = 0;   // 3 decimals
};

struct TensionSummary {
  double max_suspense_score = 0;      // 2 decimals
  double average_suspense_score = 0;  // 2 decimals
  std::string pacing_style;           // "direct", "balanced" or "periodic"
};

// All zeros for a blank text. The score is weighed from the unrounded parts.
SceneTensionResult analyze_scene_text(std::string_view text);

// NaN scores are left out of the maximum (0 when nothing is left); the style
// follows the unrounded average.
TensionSummary get_tension_metrics(const std::vector<double>& scores);

}  // namespace plotglass::craft::syntax_tension
