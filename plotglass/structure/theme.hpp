#pragma once
// Themes of a manuscript: which literary themes each scene touches, and how
// each theme develops over the chapters and whether the book resolves it.
#include <cstdint>
#include <string>
#include <vector>

#include "plotglass/substrate/theme_keywords.hpp"

namespace plotglass::structure::theme {

using substrate::theme_keywords::ThemeScores;

// One map of theme scores per token list (lowercase words of one scene). The
// texts would feed a sentence-embedding detector; without an embedding model
// every answer comes from the themes' keywords.
std::vector<ThemeScores> detect_themes_smart(const std::vector<std::string>& scene_texts,
                                             const std::vector<std::vector<std::string>>& scene_tokens);

// How one theme runs through the book.
struct ThematicResolution {
  std::string theme_name;
  double act1_presence;  // mean score over the first quarter of the chapters
  double act2_presence;  // over the middle half; 0 when it is empty
  double act3_presence;  // over the last quarter; 0 when it is empty
  bool is_resolved;
  std::string status;  // "unresolved", "emergent", "background", "cyclical", "climactic" or "resolved"
  std::vector<double> quartile_presence;  // 4 means; 0 for an empty quarter
  std::vector<double> chapter_curve;      // the score per chapter, to 4 decimals
  std::int32_t peak_chapter;              // -1 when no chapter scores above 0
  double consistency;                     // 0..1, to 4 decimals
  double momentum;                        // mean change between quarters, to 4 decimals
  std::string momentum_label;             // "increasing", "decreasing" or "steady"
};

// One record per theme whose mean score over all chapters is 0.05 or more
// (a NaN mean is kept), most present first; NaN sums come last.
std::vector<ThematicResolution> analyze_resolution(const std::vector<ThemeScores>& chapters);

}  // namespace plotglass::structure::theme
