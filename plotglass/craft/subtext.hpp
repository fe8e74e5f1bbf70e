#pragma once
// The subtext analysis and the form of its result. No detector stands behind
// it yet: every scene gets a neutral summary and there are no findings, but
// the result keeps its full shape so callers can rely on it.
#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace plotglass::craft::subtext {

enum class SubtextType {
  EmotionalDenial,
  PowerPlay,
  SelfDeception,
  CodedCommunication,
  DramaticIronySubtext,
  Deflection,
  VerbalIrony,
  ActionContradiction,
};

// The value's name ("EmotionalDenial", ...).
std::string_view subtext_type_name(SubtextType type);

struct SubtextInstance {
  std::size_t scene = 0;
  std::size_t paragraph = 0;
  std::string surface;
  std::string implied;
  SubtextType subtext_type = SubtextType::EmotionalDenial;
  double density = 0;
  std::vector<std::string> evidence;
  std::vector<std::string> characters;
  bool resolved = false;
  std::optional<std::size_t> resolution_scene;
};

struct SubtextAdvice {
  std::size_t scene = 0;
  std::string issue_type;
  std::string quoted_text;
  std::string explanation;
  std::optional<std::string> suggestion;
};

struct SceneSubtext {
  std::size_t scene = 0;
  double average_density = 0;
  std::size_t instance_count = 0;
  std::optional<SubtextType> dominant_type;
  double appropriateness = 1;
};

struct SubtextResult {
  std::vector<SubtextInstance> instances;
  std::vector<SceneSubtext> scene_summaries;
  double global_density = 0;
  double genre_calibrated_score = 0;
  std::vector<std::pair<std::size_t, std::string>> on_the_nose;
  std::vector<SubtextInstance> unresolved_subtext;
  std::map<std::string, std::size_t> type_distribution;
  std::map<std::string, std::pair<double, std::string>> character_patterns;
  std::vector<SubtextAdvice> advice;
  std::vector<std::string> craft_notes;
};

// The shapes of the two groups of records the analysis takes beside the
// scene texts; it does not read them yet.
using IndexedTextTuple = std::tuple<std::size_t, std::string, std::string, std::string>;
using TextIndexTuple = std::tuple<std::string, std::size_t, std::string>;

// One neutral summary per scene text; only their number is read.
SubtextResult analyze_subtext(std::span<const std::string_view> scene_texts, std::span<const IndexedTextTuple> first,
                              std::span<const TextIndexTuple> second, std::string_view label);

}  // namespace plotglass::craft::subtext
