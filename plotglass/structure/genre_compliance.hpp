#pragma once
// How well a manuscript keeps the conventions readers expect of its genre,
// judged from a few facts the host has already established about it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plotglass::structure::genre_compliance {

enum class ConventionStatus { Met, PartiallyMet, NotMet, Subverted };

// The value's name, as JS sees it ("PartiallyMet", ...).
std::string_view status_name(ConventionStatus status);
// "Present", "Partially present", "Not detected" or "Intentionally subverted".
std::string_view evidence_text(ConventionStatus status);

struct GenreConvention {
  std::string name;
  std::string description;
  ConventionStatus status;
  std::string evidence;  // "<name>: <evidence text>"
};

struct GenreComplianceResult {
  std::string genre;  // the label as passed
  std::vector<GenreConvention> conventions;
  std::uint32_t present_count;  // Met or Subverted
  std::uint32_t absent_count;   // NotMet
  bool is_genre_blend;
  std::vector<std::string> secondary_genres;
  std::vector<std::string> deviations;  // "Missing: <name>" of each NotMet convention
  std::vector<std::string> strengths;   // "Present: <name>" of each Met convention
};

// Judges the checklist of the label's genre. `score` (0 to 1) stands in where
// no specific observation exists; `tension_shape` is "flat", "rising" or
// "chaotic" (compared exactly). Never fails: an unknown label gets the
// literary checklist judged by the score alone.
GenreComplianceResult check_genre_compliance(std::string_view label, bool happy_ending, bool solution_revealed,
                                             bool ticking_clock, bool protagonist_survives, bool character_growth,
                                             bool worldbuilding, std::uint32_t word_count, double score,
                                             std::string_view tension_shape);

}  // namespace plotglass::structure::genre_compliance
