#pragma once
// Classic readability formulas over one text (Flesch-Kincaid, Gunning Fog,
// SMOG, ARI, Coleman-Liau, Flesch Reading Ease, Dale-Chall) with their
// reading-level labels, the counts they rest on, and how much the
// Flesch-Kincaid grade varies from paragraph to paragraph.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "plotglass/substrate/paragraphs.hpp"

namespace plotglass::craft::readability {

struct GradeLevels {
  std::string fkgl;
  std::string gunning_fog;
  std::string ari;
  std::string coleman_liau;
  std::string flesch_ease;
  std::string dale_chall;
};

// Scores rounded to 2 decimals, half away from zero.
struct ReadabilityResult {
  double fkgl = 0;
  double gunning_fog = 0;
  double smog = 0;
  double ari = 0;
  double coleman_liau = 0;
  double flesch_ease = 0;
  double dale_chall = 0;
  std::size_t sentence_count = 0;
  std::size_t word_count = 0;
  std::size_t syllable_count = 0;
  std::size_t char_count = 0;  // letters of the words
  std::size_t polysyllable_count = 0;
  GradeLevels grade_levels;
  std::vector<double> paragraph_grades;  // Flesch-Kincaid grade of each paragraph
  double readability_variance = 0;       // population variance of paragraph_grades
};

// The words of a text: the pieces between characters that are neither
// alphabetic nor the straight apostrophe, kept when they hold a letter. The
// typographic apostrophe cuts ("don’t" gives "don" and "t").
// Public for its unit tests only.
std::vector<std::string_view> word_slices(std::string_view text);

// The 920 familiar words of Dale-Chall, lowercase.
// Public for its unit tests only.
const std::unordered_set<std::string_view>& dale_chall_familiar();

ReadabilityResult compute_readability(std::string_view text);

}  // namespace plotglass::craft::readability
