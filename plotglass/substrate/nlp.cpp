/*
 * Scores each unit of words against the embedded themes. The theme list is parsed once, on first
 * use, and shared by later calls. A score averages the share of a theme's keywords that occur in
 * the unit with the density of those hits for the unit's length.
 */
#include "plotglass/substrate/nlp.hpp"

#include <algorithm>
#include <unordered_set>

#include "embedded/theme_keyword_list.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::substrate::nlp {
namespace {

// Keywords are separated by single spaces after the theme's tab.
std::vector<std::string_view> split_on_spaces(std::string_view text) {
  std::vector<std::string_view> words;
  // Empty text gives no words, and a space at the very end adds no empty one.
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    words.push_back(text.substr(0, space));
    if (space == std::string_view::npos) break;
    text.remove_prefix(space + 1);
  }
  return words;
}

}  // namespace

const std::vector<Theme>& theme_keywords() {
  static const std::vector<Theme> themes = [] {
    std::vector<Theme> list;
    for (const std::string_view line : word_list::lines(embedded::theme_keyword_list())) {
      const auto [name, keywords] = word_list::fields(line);
      list.push_back({name, split_on_spaces(keywords)});
    }
    return list;
  }();
  return themes;
}

std::vector<ThemeScores> detect_themes_keywords(const std::vector<std::vector<std::string>>& units) {
  std::vector<ThemeScores> results;
  results.reserve(units.size());
  for (const std::vector<std::string>& unit : units) {
    // Added before the test for an empty unit, so that results[i] belongs to units[i].
    ThemeScores& scores = results.emplace_back();
    if (unit.empty()) continue;
    // Being a set, it counts a keyword repeated in the unit as one hit.
    const std::unordered_set<std::string_view> present(unit.begin(), unit.end());
    const double hundreds_of_words = static_cast<double>(unit.size()) / 100.0;
    for (const Theme& theme : theme_keywords()) {
      const auto hits = static_cast<double>(std::count_if(
          theme.keywords.begin(), theme.keywords.end(), [&](std::string_view keyword) { return present.contains(keyword); }));
      // This also keeps a theme without keywords away from the division below.
      if (hits == 0) continue;
      // With 2 of 10 keywords in 400 words, coverage is 0.2, density 2 / 4 = 0.5 and the score
      // 0.35.
      const double coverage = hits / static_cast<double>(theme.keywords.size());
      const double density = std::min(hits / hundreds_of_words, 1.0);
      scores.emplace(theme.name, (coverage + density) * 0.5);
    }
  }
  return results;
}

}  // namespace plotglass::substrate::nlp
