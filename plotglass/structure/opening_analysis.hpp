#pragma once
// The first pages of a manuscript as a literary agent skims them: the kind and
// strength of the hook, the first line and paragraph, backstory, characters,
// setting, voice, engagement paragraph by paragraph, the promises made, and
// whether a reader would read on, closing with advice for the author.
//
// Every word test is a plain substring test on the text as written or on its
// full Unicode lower case: "who" is found in "whole", "ran" in "grand".
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::structure::opening_analysis {

enum class HookType { Action, Question, Voice, Situation, Character, Image };

// The value's name, as JS sees it ("Action", ...).
std::string_view hook_type_name(HookType hook);
// The lower-case name that genre matching and the verdict use ("action", ...).
std::string_view hook_name(HookType hook);

struct OpeningAnalysisResult {
  std::optional<HookType> hook_type;  // none when no hook was detected
  double hook_score = 0;              // at most 1; 0.2 without a hook
  double first_line_quality = 0;
  double first_paragraph_quality = 0;
  double backstory_ratio = 0;
  double voice_establishment = 0;
  std::vector<double> engagement_trajectory;  // one score a paragraph
  std::vector<std::string> promises_made;
  std::size_t characters_introduced = 0;  // at most 10
  bool world_established = false;
  double genre_alignment = 0;
  double read_on_prediction = 0;
  std::size_t first_line_word_count = 0;
  std::vector<std::size_t> paragraph_word_counts;
  std::optional<std::size_t> dialogue_onset_paragraph;  // from 0
  std::vector<std::string> issues;
  std::vector<std::string> strengths;
  std::string agent_perspective;
  std::string first_line_feedback;
  std::string revision_suggestion;
};

// `text` holds paragraphs separated by blank lines; `genre_label` is matched
// whole after lower-casing; of `tension` only whether it is present and not
// empty counts.
OpeningAnalysisResult analyze_opening(std::string_view text, std::string_view genre_label,
                                      const std::optional<std::vector<double>>& tension);

// The share of the sentences of `text` (pieces ended by '.', '!' or '?' that
// are not blank) holding a backstory phrase; 0 without sentences.
// Public for its unit tests only.
double calculate_backstory_ratio(std::string_view text);

}  // namespace plotglass::structure::opening_analysis
