#pragma once
// Literary themes of a text by keyword: 25 themes, each with its keywords.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace plotglass::substrate::theme_keywords {

struct Theme {
  std::string_view name;
  std::vector<std::string_view> keywords;
};

// The 25 themes in their fixed order (239 keywords; a few stand in two themes).
const std::vector<Theme>& theme_keywords();

// Theme name to score; only themes with at least one keyword present.
using ThemeScores = std::unordered_map<std::string, double>;

// One map per unit of lowercase words, in the units' order. A theme with h of
// its k keywords among a unit's n words scores (h / k + min(h / (n / 100), 1)) / 2:
// half coverage of the theme, half keywords per hundred words (capped at 1).
std::vector<ThemeScores> detect_themes_keywords(const std::vector<std::vector<std::string>>& units);

}  // namespace plotglass::substrate::theme_keywords
