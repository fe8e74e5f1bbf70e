#pragma once
// Scene pacing: the dialogue share, velocity (words per sentence) and
// talking-head flag of one scene, their roll-up over a manuscript, and the
// information density of one scene text against the nouns seen before it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::craft::pacing {

struct PacingMetrics {
  std::size_t scene_id = 0;
  double dialogue_ratio = 0;
  bool is_talking_head = false;
  double velocity = 0;
  std::size_t word_count = 0;
  double entity_density = 0;
  double noun_density = 0;
  double information_novelty = 0;
  double action_density = 0;
};

struct AggregatedPacing {
  double average_dialogue_ratio = 0;
  double average_velocity = 0;
  std::vector<double> per_scene_velocity;
  std::vector<double> per_scene_dialogue_ratio;
  std::vector<std::string> per_scene_label;
  std::vector<std::string> per_scene_assessment;
  std::vector<std::size_t> talking_head_scenes;
  std::size_t ths_count = 0;
  std::string pacing_trend;
  double velocity_variance = 0;  // the population standard deviation of the velocities
  std::vector<std::size_t> slow_scenes;
  std::vector<std::size_t> fast_scenes;
  std::vector<double> per_scene_entity_density;
  std::vector<double> per_scene_action_density;
  std::vector<double> per_scene_novelty;
  double avg_entity_density = 0;
  double avg_action_density = 0;
};

struct SceneInfoDensity {
  double entity_density = 0;
  double action_density = 0;
  double noun_density = 0;
  std::size_t new_noun_count = 0;
  std::size_t total_noun_count = 0;
};

// The nouns seen so far: lowercase words in byte order, without repeats.
using SeenNouns = std::vector<std::string>;

// `nouns` as a SeenNouns: sorted (unless already so) and without repeats.
SeenNouns seen_nouns_of(std::vector<std::string> nouns);

// One scene from the host's counts; the densities and novelty stay 0. The
// ratio is not capped: more dialogue words than words gives a ratio above 1.
PacingMetrics analyze_pacing(std::uint32_t scene_id, std::uint32_t dialogue_words, std::uint32_t word_count,
                             std::uint32_t sentence_count);

// Nothing for an empty list.
std::optional<AggregatedPacing> aggregate_pacing(const std::vector<PacingMetrics>& scenes);

// Proper-name mentions, action verbs and nouns per 100 whitespace tokens;
// adds the scene's nouns (lowercase) to `seen_nouns`, which stays sorted.
SceneInfoDensity analyze_scene_info_density(std::string_view text, SeenNouns& seen_nouns);

}  // namespace plotglass::craft::pacing
