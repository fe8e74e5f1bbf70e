/*
 * Scores units of words against a fixed list of literary themes. The embedded list is parsed once
 * into themes, and an inverted index from keyword to theme positions is built from that result;
 * both are function-local statics, made on first use and then only read. Scoring looks each word
 * up in the index, tallies hits per theme and turns the tallies into scores. Themes and index hold
 * views, so the embedded text must outlive them.
 */
#include "plotglass/substrate/theme_keywords.hpp"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "embedded/theme_keyword_list.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::substrate::theme_keywords {
namespace {

// Keywords are separated by single spaces after the theme's tab.
std::vector<std::string_view> split_on_spaces(std::string_view text) {
  // A leading or doubled space would yield an empty keyword, which would enlarge the theme's
  // keyword count and so lower its coverage; a trailing space adds nothing.
  std::vector<std::string_view> words;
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

namespace {

// Every keyword with the themes it stands in, as indexes into theme_keywords().
const std::unordered_map<std::string_view, std::vector<std::size_t>>& themes_by_keyword() {
  static const auto index = [] {
    std::unordered_map<std::string_view, std::vector<std::size_t>> out;
    const std::vector<Theme>& themes = theme_keywords();
    for (std::size_t theme = 0; theme < themes.size(); ++theme)
      for (const std::string_view keyword : themes[theme].keywords) out[keyword].push_back(theme);
    return out;
  }();
  return index;
}

}  // namespace

std::vector<ThemeScores> detect_themes_keywords(const std::vector<std::vector<std::string>>& units) {
  const std::vector<Theme>& themes = theme_keywords();
  const auto& by_keyword = themes_by_keyword();
  std::vector<ThemeScores> results;
  results.reserve(units.size());
  // One look-up per word: each distinct keyword present counts once for each of its themes.
  std::unordered_set<std::string_view> found;
  std::vector<std::size_t> hits(themes.size());
  for (const std::vector<std::string>& unit : units) {
    ThemeScores& scores = results.emplace_back();
    // The empty map stays in place to keep results aligned with units, and the division by the
    // unit's length is never reached with zero.
    if (unit.empty()) continue;
    found.clear();
    std::ranges::fill(hits, 0);
    for (const std::string& word : unit) {
      const auto keyword = by_keyword.find(word);
      if (keyword == by_keyword.end() || !found.insert(keyword->first).second) continue;
      for (const std::size_t theme : keyword->second) ++hits[theme];
    }
    const double hundreds_of_words = static_cast<double>(unit.size()) / 100.0;
    for (std::size_t theme = 0; theme < themes.size(); ++theme) {
      if (hits[theme] == 0) continue;
      const auto h = static_cast<double>(hits[theme]);
      const double coverage = h / static_cast<double>(themes[theme].keywords.size());
      // One hit in 200 words for a ten-keyword theme gives coverage 0.1 and density 1 / 2 = 0.5,
      // so the score is 0.3.
      const double density = std::min(h / hundreds_of_words, 1.0);
      scores.emplace(themes[theme].name, (coverage + density) * 0.5);
    }
  }
  return results;
}

}  // namespace plotglass::substrate::theme_keywords
