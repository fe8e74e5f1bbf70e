#pragma once
// The structure family's idea of fiction genre: reading a writer's genre
// label, guessing the genre from a manuscript's themes and measures, the
// expectations of each genre, and the check of a manuscript against them.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plotglass::structure::genre {

enum class Genre {
  Literary,
  Thriller,
  Mystery,
  Romance,
  Fantasy,
  SciFi,
  Horror,
  HistoricalFiction,
  YoungAdult,
  ChildrensBook,
  General,
};

// The value's name, as JS sees it ("SciFi", "ChildrensBook", ...).
std::string_view genre_name(Genre genre);

// What a writer expects of one genre. Only the name and the ranges of grade
// level, velocity, dialogue ratio, tension variance, tonal shifts and word
// count are checked; the rest is handed to the caller as it stands.
struct GenreProfile {
  Genre genre;
  std::string name;
  double target_fkgl_min;
  double target_fkgl_max;
  double target_velocity_min;
  double target_velocity_max;
  double dialogue_ratio_min;
  double dialogue_ratio_max;
  double tension_variance_min;
  std::uint32_t tonal_whiplash_tolerance;
  bool accepts_nonlinear;
  bool requires_resolution;
  std::uint32_t word_count_min;
  std::uint32_t word_count_max;
  std::pair<std::uint32_t, std::uint32_t> expected_scenes_per_80k;
  std::pair<std::uint32_t, std::uint32_t> expected_avg_scene_length;
  double max_acceptable_adverb_density;
  std::pair<std::uint32_t, std::uint32_t> expected_character_count;
  std::pair<double, double> expected_attribution_rate;
  double min_protagonist_agency_growth;
  double tension_weight;
  std::string expected_tension_arc;
  std::pair<double, double> climax_position_range;
  std::pair<double, double> expected_vocab_sophistication;
  double exposition_tolerance;
};

// One measure of the manuscript outside its genre's expectation.
struct GenreFinding {
  std::string metric;  // "fkgl", "velocity", "dialogue_ratio", "tension_variance", "tonal_whiplash", "word_count"
  double value;
  double expected_min;
  double expected_max;
  std::string severity;  // "info", "warning" or "concern"
  std::string message;
};

// The genre a free-text label names (trimmed, lowercased), or none.
std::optional<Genre> genre_from_label(std::string_view label);

// How many themes hold a keyword at a word start (as a word prefix, ASCII case
// ignored); each theme counts once.
std::uint32_t count_theme_matches(const std::vector<std::string>& themes,
                                  const std::vector<std::string_view>& keywords);

// The heuristic guess from the themes, the per-scene tension curve, the share
// of dialogue (0 to 1) and the Flesch-Kincaid grade level.
Genre detect_genre(const std::vector<std::string>& themes, const std::vector<double>& tension, double dialogue_ratio,
                   double fkgl);

// The same guess, with the manuscript text for the embedding path.
Genre detect_genre_smart(std::string_view text, const std::vector<std::string>& themes,
                         const std::vector<double>& tension, double dialogue_ratio, double fkgl);

// The embedding-based guess: the genre whose description lies closest to the
// query. With no sentence-embedding model built in it always answers none.
// Public for its unit tests only.
std::optional<Genre> detect_genre_by_embedding(std::string_view query);

GenreProfile get_genre_profile(Genre genre);

// The checks of grade level, velocity, dialogue ratio, tension variance, tonal
// shifts and word count, in that order; at most one finding each.
std::vector<GenreFinding> evaluate_against_genre(Genre genre, std::uint32_t tonal_shifts, std::uint32_t word_count,
                                                 double fkgl, double velocity, double dialogue_ratio,
                                                 double tension_variance);

}  // namespace plotglass::structure::genre
