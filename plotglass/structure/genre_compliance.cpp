/*
 * Scores a manuscript against a checklist of genre conventions and collects the verdicts, counts
 * and hints of other genres into one result. The label is lowercased to pick a checklist, and each
 * convention on it is then judged either by a rule tied to one observation or by the general
 * score. The checklists and labels come from embedded tables parsed once, while the special rules
 * are compiled in and tied to the tables by exact text. The per-convention verdicts are gathered
 * first, because the counts are taken from them.
 */
#include "plotglass/structure/genre_compliance.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "common/unicode/unicode.hpp"
#include "embedded/genre_checklist_label_list.hpp"
#include "embedded/genre_convention_list.hpp"
#include "plotglass/structure/table_rows.hpp"

namespace plotglass::structure::genre_compliance {
namespace {

using Status = ConventionStatus;

// The arguments of one check bundled so that every rule can share one signature. The tension shape
// is a view of the caller's string, so a value of this type must not outlive the call.
struct Observations {
  bool happy_ending;
  bool solution_revealed;
  bool ticking_clock;
  bool protagonist_survives;
  bool character_growth;
  bool worldbuilding;
  std::uint32_t word_count;
  double score;
  std::string_view tension_shape;
};

// A table row held as views. The text is copied into owned strings only when a convention enters a
// result.
struct Convention {
  std::string_view checklist;
  std::string_view name;
  std::string_view description;
};

// Parsed on the first call and kept for the life of the program. The views outlast the parsed rows
// they are taken from, so the table text itself must stay in memory. Row order here becomes the
// order of conventions in every result.
const std::vector<Convention>& conventions() {
  static const std::vector<Convention> list = [] {
    std::vector<Convention> out;
    for (const auto& row : table_rows::rows(embedded::genre_convention_list(), 3))
      out.push_back({row[0], row[1], row[2]});
    return out;
  }();
  return list;
}

// The checklist a label selects, and whether its special rules apply: a label
// that names no checklist gets the literary one judged by the score alone.
struct Selection {
  std::string_view checklist;
  bool special_rules;
};

// The match is on the whole lowercased label, without trimming, and the first matching row wins.
// Several labels can share one checklist.
Selection select_checklist(std::string_view lowered_label) {
  static const auto labels = table_rows::rows(embedded::genre_checklist_label_list(), 2);
  for (const auto& row : labels)
    if (row[0] == lowered_label) return {row[1], true};
  return {"literary", false};
}

// Both limits are exclusive: 0.7 gives PartiallyMet and 0.4 gives NotMet.
Status by_score(double score) {
  if (score > 0.7) return Status::Met;
  if (score > 0.4) return Status::PartiallyMet;
  return Status::NotMet;
}

Status met_or(bool condition, Status otherwise) { return condition ? Status::Met : otherwise; }

// A shape other than flat or rising, including chaotic or an unknown word, lands in the middle.
Status by_shape(std::string_view shape) {
  if (shape == "flat") return Status::NotMet;
  if (shape == "rising") return Status::Met;
  return Status::PartiallyMet;
}

// Ties one convention of one checklist to its own verdict. The judge is a plain function pointer,
// so the lambdas in the table must not capture anything.
struct SpecialRule {
  std::string_view checklist;
  std::string_view convention;
  Status (*judge)(const Observations&);
};

// Conventions that a specific observation decides; every other convention
// goes by the score.
constexpr std::array<SpecialRule, 17> special_rules = {{
    {"young_adult", "Fast Pacing",
     [](const Observations& o) {
       // Length and shape both count: 80,000 words and rising is Met, 80,000 and flat is
       // PartiallyMet, 95,000 and rising is PartiallyMet, and 100,000 or more is NotMet whatever
       // the shape.
       if (o.word_count < 90000 && o.tension_shape == "rising") return Status::Met;
       return o.word_count >= 100000 ? Status::NotMet : Status::PartiallyMet;
     }},
    {"science_fiction", "Worldbuilding", [](const Observations& o) { return met_or(o.worldbuilding, Status::NotMet); }},
    {"fantasy", "Worldbuilding", [](const Observations& o) { return met_or(o.worldbuilding, Status::NotMet); }},
    {"horror", "Threat Escalation", [](const Observations& o) { return by_shape(o.tension_shape); }},
    {"mystery", "Rising Suspicion", [](const Observations& o) { return by_shape(o.tension_shape); }},
    {"mystery", "Solution Revealed", [](const Observations& o) { return met_or(o.solution_revealed, Status::NotMet); }},
    {"romance", "HEA/HFN", [](const Observations& o) { return met_or(o.happy_ending, Status::NotMet); }},
    {"romance", "Character Growth",
     [](const Observations& o) { return met_or(o.character_growth, Status::PartiallyMet); }},
    {"fantasy", "Character Growth",
     [](const Observations& o) { return met_or(o.character_growth, Status::PartiallyMet); }},
    {"womens_fiction", "Personal Transformation",
     [](const Observations& o) { return met_or(o.character_growth, Status::PartiallyMet); }},
    {"middle_grade", "Hopeful Resolution",
     [](const Observations& o) { return met_or(o.happy_ending || o.protagonist_survives, Status::NotMet); }},
    {"thriller", "Ticking Clock", [](const Observations& o) { return met_or(o.ticking_clock, Status::NotMet); }},
    {"thriller", "High Stakes", [](const Observations& o) { return met_or(o.score > 0.6, Status::PartiallyMet); }},
    {"thriller", "Fast Pacing",
     [](const Observations& o) {
       // Stricter than by_shape: a flat or unrecognised shape is NotMet here, and only chaotic
       // earns the middle verdict.
       if (o.tension_shape == "rising") return Status::Met;
       return o.tension_shape == "chaotic" ? Status::PartiallyMet : Status::NotMet;
     }},
    {"thriller", "Protagonist Survives",
     [](const Observations& o) { return met_or(o.protagonist_survives, Status::Subverted); }},
    {"literary", "Prose Quality", [](const Observations& o) { return met_or(o.score > 0.7, Status::PartiallyMet); }},
    {"literary", "Character Interiority",
     [](const Observations& o) { return met_or(o.score > 0.6, Status::PartiallyMet); }},
}};

// Both names must equal the table text exactly. If a convention is renamed in only one place, its
// rule stops applying without any error and the score decides instead.
Status judge(const Convention& convention, const Selection& selection, const Observations& observations) {
  if (selection.special_rules) {
    for (const SpecialRule& rule : special_rules)
      if (rule.checklist == convention.checklist && rule.convention == convention.name) return rule.judge(observations);
  }
  return by_score(observations.score);
}

// Each genre is suggested independently, so several can appear, in this fixed order. The
// comparison with the lowercased label keeps a manuscript from being listed as secondary to its
// own genre.
std::vector<std::string> secondary_genres(std::string_view lowered_label, const Observations& o) {
  std::vector<std::string> genres;
  if (o.happy_ending && o.character_growth && lowered_label != "romance") genres.emplace_back("romance");
  if (o.ticking_clock && o.tension_shape == "rising" && lowered_label != "thriller") genres.emplace_back("thriller");
  if (o.solution_revealed && lowered_label != "mystery") genres.emplace_back("mystery");
  if (o.score > 0.8 && lowered_label != "literary") genres.emplace_back("literary");
  return genres;
}

}  // namespace

// The enum value is the index, so the names must stay in the order of the enumerators.
std::string_view status_name(ConventionStatus status) {
  static constexpr std::array<std::string_view, 4> names = {"Met", "PartiallyMet", "NotMet", "Subverted"};
  return names[static_cast<std::size_t>(status)];
}

// Indexed like status_name, so a new status needs an entry in both arrays.
std::string_view evidence_text(ConventionStatus status) {
  static constexpr std::array<std::string_view, 4> texts = {"Present", "Partially present", "Not detected",
                                                            "Intentionally subverted"};
  return texts[static_cast<std::size_t>(status)];
}

GenreComplianceResult check_genre_compliance(std::string_view label, bool happy_ending, bool solution_revealed,
                                             bool ticking_clock, bool protagonist_survives, bool character_growth,
                                             bool worldbuilding, std::uint32_t word_count, double score,
                                             std::string_view tension_shape) {
  // The fields are filled by position and six of them are bools, so a swapped pair would still
  // compile. Keep this order in step with the struct.
  const Observations observations{happy_ending,     solution_revealed, ticking_clock, protagonist_survives,
                                  character_growth, worldbuilding,     word_count,    score,
                                  tension_shape};
  // Only matching uses the lowercased copy; the result keeps the label as the caller spelled it.
  const std::string lowered = common::unicode::to_lower(label);
  const Selection selection = select_checklist(lowered);

  GenreComplianceResult result{};
  result.genre = std::string(label);
  for (const Convention& convention : conventions()) {
    if (convention.checklist != selection.checklist) continue;
    const Status status = judge(convention, selection, observations);
    std::string name(convention.name);
    std::string evidence = name + ": " + std::string(evidence_text(status));
    // PartiallyMet and Subverted conventions go into neither list.
    if (status == Status::NotMet) result.deviations.push_back("Missing: " + name);
    if (status == Status::Met) result.strengths.push_back("Present: " + name);
    // The name is moved away here, so the lists and the evidence text must be built before this
    // line.
    result.conventions.push_back({std::move(name), std::string(convention.description), status, std::move(evidence)});
  }
  // Subverted counts as present though it is not a strength, and PartiallyMet is in neither count.
  // Statuses of Met, Met, Subverted, PartiallyMet and NotMet give 3 present, 1 absent and 2
  // strengths.
  result.present_count = static_cast<std::uint32_t>(std::ranges::count_if(
      result.conventions, [](const auto& c) { return c.status == Status::Met || c.status == Status::Subverted; }));
  result.absent_count = static_cast<std::uint32_t>(
      std::ranges::count_if(result.conventions, [](const auto& c) { return c.status == Status::NotMet; }));
  result.secondary_genres = secondary_genres(lowered, observations);
  // A blend carries the markers of a second plot-driving genre; a revealed
  // solution or literary polish alone does not make one.
  result.is_genre_blend = std::ranges::any_of(
      result.secondary_genres, [](const std::string& genre) { return genre == "romance" || genre == "thriller"; });
  return result;
}

}  // namespace plotglass::structure::genre_compliance
