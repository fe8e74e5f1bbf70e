/*
 * Loads story templates from two embedded tables and scores a tension curve with scene labels
 * against them. builtin_templates parses the tables once, and the lookups, the name list and the
 * suggestion all read that shared list. score_template does the measuring: it picks the best scene
 * for each beat and turns the weighted picks into a health figure. validate_structure scores one
 * named template and adds the suggestion, which scores the whole list again. An unknown name comes
 * back as an Error value, while bad table data stops the process.
 */
#include "plotglass/structure/templates.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "embedded/structure_beat_list.hpp"
#include "embedded/structure_template_list.hpp"
#include "plotglass/structure/table_rows.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/white_space_words.hpp"

namespace plotglass::structure::templates {
namespace {

bool to_required(std::string_view cell) {
  if (cell == "required") return true;
  // A misspelt flag stops the process instead of passing as optional, which would halve the beat's
  // weight.
  if (cell != "optional") substrate::fatal::stop("a beat is either required or optional: " + std::string(cell));
  return false;
}

const std::vector<StructureTemplate>& builtin_templates() {
  static const std::vector<StructureTemplate> templates = [] {
    std::vector<StructureTemplate> list;
    // The columns are name, flexibility and description, so the last two change places on the way
    // into the struct.
    for (const auto& row : table_rows::rows(embedded::structure_template_list(), 3))
      list.push_back({std::string(row[0]), std::string(row[2]), {}, table_rows::to_double(row[1])});
    // Beats are read second because each is attached to a template already in the list, found by
    // the name in the first column. They keep their table order.
    for (const auto& row : table_rows::rows(embedded::structure_beat_list(), 6)) {
      const auto owner = std::ranges::find(list, row[0], &StructureTemplate::name);
      if (owner == list.end()) substrate::fatal::stop("a beat of an unknown template: " + std::string(row[0]));
      owner->beats.push_back({std::string(row[1]), table_rows::to_double(row[2]), table_rows::to_double(row[3]),
                              to_required(row[4]), std::string(row[5])});
    }
    return list;
  }();
  return templates;
}

substrate::error::Error unknown_template(std::string_view name) {
  return substrate::error::Error::invalid_input("Unknown template: '" + common::utf8::excerpt(name) +
                                                "'. Use list_templates() for available names.");
}

const StructureTemplate* find_template(const std::vector<StructureTemplate>& templates, std::string_view name) {
  // The pointer refers into the passed vector and is valid only as long as that vector is.
  const auto found = std::ranges::find(templates, name, &StructureTemplate::name);
  return found == templates.end() ? nullptr : &*found;
}

// The beat name's whitespace-separated words, lowercased. A label matches the
// beat when it holds any of them as a substring; the whole name holds each of
// its words, so testing the words covers the name too.
std::vector<std::string> lowered_words(std::string_view name) {
  std::vector<std::string> words;
  substrate::white_space_words::for_each(
      name, [&](std::string_view word) { words.push_back(common::unicode::to_lower(word)); });
  return words;
}

// Words also match inside longer ones: the "to" of a beat named "Call to Adventure" matches the
// label "storm". A name without words matches nothing.
bool label_matches(std::string_view lowered_label, const std::vector<std::string>& beat_words) {
  return std::ranges::any_of(
      beat_words, [&](const std::string& word) { return lowered_label.find(word) != std::string_view::npos; });
}

// Health of the beatless free form, 0 to 1: does the curve peak after its
// first tenth, and does it vary enough?
double nonlinear_health(const std::vector<double>& tension) {
  const std::size_t n = tension.size();
  if (n == 0) return 0.0;
  // A single scene has no spread, and the peak position below would divide by n - 1 = 0.
  if (n == 1) return 0.5;
  double peak = 0.0;
  for (const double value : tension)
    if (value > peak) peak = value;
  if (peak < 0.01) return 0.1;
  std::size_t peak_index = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The first scene to reach the peak counts, so a plateau is judged by its start.
    if (std::abs(tension[i] - peak) < 1e-10) {
      peak_index = i;
      break;
    }
  }
  double sum = 0.0;
  for (const double value : tension) sum += value;
  const double mean = sum / static_cast<double>(n);
  double squares = 0.0;
  for (const double value : tension) squares += (value - mean) * (value - mean);
  const double spread = std::sqrt(squares / static_cast<double>(n));
  // Example: {0.2, 0.8, 0.5} peaks halfway and earns 0.5; its spread of about 0.245 times 3 is
  // capped at 0.5, giving 1.0. A flat {0.5, 0.5, 0.5} peaks at scene 0 with no spread, giving 0.2.
  const double peak_part = static_cast<double>(peak_index) / static_cast<double>(n - 1) > 0.1 ? 0.5 : 0.2;
  return peak_part + std::clamp(spread * 3.0, 0.0, 0.5);
}

double scene_position(std::size_t index, std::size_t scenes) {
  return scenes <= 1 ? 0.0 : static_cast<double>(index) / static_cast<double>(scenes - 1);
}

}  // namespace

std::vector<StructureTemplate> all_templates() { return builtin_templates(); }

std::vector<std::string> list_templates() {
  std::vector<std::string> names;
  for (const StructureTemplate& structure : builtin_templates()) names.push_back(structure.name);
  return names;
}

std::variant<StructureTemplate, substrate::error::Error> get_structure_template(std::string_view name) {
  if (const StructureTemplate* found = find_template(builtin_templates(), name)) return *found;
  return unknown_template(name);
}

TemplateScore score_template(const StructureTemplate& structure, const std::vector<double>& tension,
                             const std::vector<std::string>& labels) {
  TemplateScore score{};
  if (structure.beats.empty()) {
    score.health_pct = nonlinear_health(tension);
    return score;
  }
  const std::size_t scenes = tension.size();
  const double threshold = structure.flexibility * 0.3 + 0.1;
  // Labels beyond the last scene are dropped, and scenes beyond the last label get no label bonus.
  std::vector<std::string> lowered_labels;
  for (std::size_t i = 0; i < std::min(scenes, labels.size()); ++i)
    lowered_labels.push_back(common::unicode::to_lower(labels[i]));

  double weighted_sum = 0.0;
  double total_weight = 0.0;
  for (const StructureBeat& beat : structure.beats) {
    const double weight = beat.required ? 2.0 : 1.0;
    const std::vector<std::string> beat_words = lowered_words(beat.name);
    // Strictly greater wins: ties keep the earlier scene and a NaN score never wins.
    double best_score = 0.0;
    std::size_t best_index = 0;
    for (std::size_t i = 0; i < scenes; ++i) {
      // Falls linearly from 1 on target to 0 at twice the tolerance: with target 0.5 and tolerance
      // 0.1, a scene at 0.6 gets 1 - 0.1 / 0.2 = 0.5.
      const double position =
          std::clamp(1.0 - std::abs(scene_position(i, scenes) - beat.target_pct) / (2.0 * beat.tolerance), 0.0, 1.0);
      const double label_bonus = i < lowered_labels.size() && label_matches(lowered_labels[i], beat_words) ? 0.3 : 0.0;
      // The shares 0.5, 0.3 and 0.2 add up to 1, which only a scene on target with a matching
      // label and full tension reaches. Tension is clamped so that an out-of-range value can't
      // outweigh the other two.
      const double scene_score = position * 0.5 + label_bonus + std::clamp(tension[i], 0.0, 1.0) * 0.2;
      if (scene_score > best_score) {
        best_score = scene_score;
        best_index = i;
      }
    }
    const bool matched = best_score >= threshold;
    if (matched) {
      score.matched_beats.push_back(beat.name);
      weighted_sum += weight * best_score;
    } else {
      score.missing_beats.push_back(beat.name);
    }
    // A missing beat still counts in the total and so pulls the health down: a required beat
    // matched at 0.8 and a missed optional one give 2 * 0.8 / 3, about 53.3 percent.
    total_weight += weight;
    // When no scene scores above 0, best_index is still 0, so the detail shows position 0 with
    // confidence 0.
    score.beat_details.push_back({beat.name, beat.target_pct, scene_position(best_index, scenes), matched, best_score});
  }
  score.health_pct = total_weight > 0 ? std::clamp(weighted_sum / total_weight * 100.0, 0.0, 100.0) : 0.0;
  return score;
}

std::variant<StructureReport, substrate::error::Error> validate_structure(std::string_view name,
                                                               const std::vector<double>& tension,
                                                               const std::vector<std::string>& labels) {
  const std::vector<StructureTemplate>& templates = builtin_templates();
  const StructureTemplate* structure = find_template(templates, name);
  if (!structure) return unknown_template(name);
  TemplateScore score = score_template(*structure, tension, labels);
  return StructureReport{std::string(name),
                         score.health_pct,
                         std::move(score.matched_beats),
                         std::move(score.missing_beats),
                         std::move(score.beat_details),
                         suggest_best_impl(tension, labels)};
}

std::string suggest_best_impl(const std::vector<double>& tension, const std::vector<std::string>& labels) {
  std::string best = "nonlinear";
  // Starting at minus infinity lets a health of 0 win: with no scenes every template scores 0, and
  // the first in the list is returned.
  double best_health = -std::numeric_limits<double>::infinity();
  for (const StructureTemplate& structure : builtin_templates()) {
    const double health = score_template(structure, tension, labels).health_pct;
    if (health > best_health) {
      best = structure.name;
      best_health = health;
    }
  }
  return best;
}

std::string suggest_best_template(std::vector<double> tension, std::vector<std::string> labels) {
  return suggest_best_impl(tension, labels);
}

}  // namespace plotglass::structure::templates
