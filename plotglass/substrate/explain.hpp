#pragma once
// Writer-facing explanations of single observations about a scene or a
// manuscript: each decides by fixed thresholds whether the observation is
// worth a finding and fills fixed templates. None reads tables or keeps state.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plotglass::substrate::explain {

struct ExplainedFinding {
  std::string finding_type;  // "pacing", "tension", "tone_shift", "white_room", "readability", "show_dont_tell"
  std::string severity;      // "info", "suggestion", "warning", "concern"
  std::string title;
  std::string explanation;
  std::string evidence;
  std::string suggestion;
  double confidence;
};

std::optional<ExplainedFinding> explain_pacing(std::uint64_t scene, bool talking_head,
                                               double average_sentence_length, double dialogue_ratio);

std::optional<ExplainedFinding> explain_tension(std::uint64_t scene, std::uint64_t flat_run_length,
                                                std::uint64_t flat_run_start, std::uint64_t scene_count,
                                                double current_tension, double previous_tension,
                                                double max_tension);

std::optional<ExplainedFinding> explain_tone_shift(std::string_view previous_tone, std::string_view new_tone,
                                                   std::uint64_t scene, std::string_view genre);

std::optional<ExplainedFinding> explain_white_room(std::uint64_t scene, std::uint64_t sensory_words,
                                                   std::uint64_t words);

std::optional<ExplainedFinding> explain_readability(std::string_view genre, double grade_level,
                                                    double target_lower, double target_upper);

// Always a finding: pattern names it does not know get a generic one.
ExplainedFinding explain_show_dont_tell(std::string_view pattern_name, std::string_view excerpt);

}  // namespace plotglass::substrate::explain
