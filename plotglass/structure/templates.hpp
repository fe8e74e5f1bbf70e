#pragma once
// Story-structure templates and how well a manuscript's per-scene tension
// curve and scene labels fit them.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "plotglass/substrate/error.hpp"

namespace plotglass::structure::templates {

struct StructureBeat {
  std::string name;
  double target_pct;  // expected position, as a fraction of the story
  double tolerance;   // half the width of the scoring window
  bool required;      // a required beat weighs 2 in the health, an optional one 1
  std::string description;
};

struct StructureTemplate {
  std::string name;  // the lookup key
  std::string description;
  std::vector<StructureBeat> beats;  // in story order; none for the free form
  double flexibility;                // a looser template accepts weaker beat matches
};

struct BeatMatch {
  std::string beat_name;
  double expected_pct;
  double actual_pct;  // position of the chosen scene
  bool matched;
  double confidence;  // score of the chosen scene
};

struct TemplateScore {
  std::vector<BeatMatch> beat_details;
  std::vector<std::string> matched_beats;
  // 0 to 100 for a template with beats; 0 to 1 for the beatless "nonlinear".
  double health_pct;
  std::vector<std::string> missing_beats;
};

struct StructureReport {
  std::string template_name;
  double health_pct;
  std::vector<std::string> matched_beats;
  std::vector<std::string> missing_beats;
  std::vector<BeatMatch> beat_details;
  std::string suggested_template;
};

// The five built-in templates, freshly built, in their fixed order.
// Public for its unit tests only.
std::vector<StructureTemplate> all_templates();
// "three_act", "heros_journey", "save_the_cat", "kishotenketsu", "nonlinear".
std::vector<std::string> list_templates();

// The template of that exact name (case-sensitive), or an invalid-input Error.
std::variant<StructureTemplate, substrate::error::Error> get_structure_template(std::string_view name);

// `tension` holds one value per scene (expected 0 to 1); `labels` one short
// label per scene, and may be shorter or longer.
TemplateScore score_template(const StructureTemplate& structure, const std::vector<double>& tension,
                             const std::vector<std::string>& labels);

std::variant<StructureReport, substrate::error::Error> validate_structure(std::string_view name,
                                                               const std::vector<double>& tension,
                                                               const std::vector<std::string>& labels);

// The name of the template with the highest health; the earlier template wins
// a tie, and a health that is not a number never wins.
std::string suggest_best_impl(const std::vector<double>& tension, const std::vector<std::string>& labels);
std::string suggest_best_template(std::vector<double> tension, std::vector<std::string> labels);

}  // namespace plotglass::structure::templates
