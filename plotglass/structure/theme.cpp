#include "plotglass/structure/theme.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "embedded/theme_description_list.hpp"
#include "plotglass/structure/sentence_embedding.hpp"
#include "plotglass/structure/table_rows.hpp"
#include "plotglass/substrate/rounding.hpp"
#include "plotglass/substrate/similarity.hpp"

namespace plotglass::structure::theme {
namespace {

struct ThemeDescription {
  std::string_view theme;
  std::string_view description;
};

const std::vector<ThemeDescription>& theme_descriptions() {
  static const std::vector<ThemeDescription> descriptions = [] {
    std::vector<ThemeDescription> out;
    for (const auto& row : table_rows::rows(embedded::theme_description_list(), 2)) out.push_back({row[0], row[1]});
    return out;
  }();
  return descriptions;
}

// Each scene's opening compared by meaning with every theme's description;
// nothing when no description has an embedding, as without a model.
std::vector<ThemeScores> detect_themes_by_embedding(const std::vector<std::string>& scene_texts) {
  std::vector<std::pair<std::string_view, std::vector<double>>> embedded;
  for (const ThemeDescription& entry : theme_descriptions()) {
    std::vector<double> vector = sentence_embedding::embed(entry.description);
    if (!vector.empty()) embedded.emplace_back(entry.theme, std::move(vector));
  }
  if (embedded.empty()) return {};
  std::vector<ThemeScores> scenes;
  for (const std::string& text : scene_texts) {
    const std::vector<double> query = sentence_embedding::embed(sentence_embedding::first_n_words(text, 500));
    ThemeScores& scores = scenes.emplace_back();
    for (const auto& [theme, vector] : embedded)
      scores.emplace(std::string(theme), substrate::similarity::cosine_similarity(query, vector));
  }
  return scenes;
}

// Half away from zero, to 4 decimals.
double round4(double value) { return substrate::round_to(value, 4); }

// The mean of curve[begin, end); 0 for an empty range.
double mean_over(const std::vector<double>& curve, std::size_t begin, std::size_t end) {
  if (begin >= end) return 0.0;
  double sum = 0.0;
  for (std::size_t i = begin; i < end; ++i) sum += curve[i];
  return sum / static_cast<double>(end - begin);
}

// The later index of the highest score above 0; -1 when none is (NaN never is).
std::int32_t peak_of(const std::vector<double>& curve) {
  std::int32_t peak = -1;
  for (std::size_t i = 0; i < curve.size(); ++i)
    if (curve[i] > 0 && (peak < 0 || curve[i] >= curve[static_cast<std::size_t>(peak)]))
      peak = static_cast<std::int32_t>(i);
  return peak;
}

// 1 for a flat curve, falling as its spread nears its mean.
double consistency_of(const std::vector<double>& curve, double mean) {
  double squares = 0.0;
  for (const double value : curve) squares += (value - mean) * (value - mean);
  const double spread = std::sqrt(squares / static_cast<double>(curve.size()));
  return round4(std::clamp(1.0 - spread / std::max(mean, 0.01), 0.0, 1.0));
}

// The first rule that fits, in this order; only a theme strong early and
// absent late counts as unresolved.
std::string_view status_of(double a1, double a2, double a3) {
  if (a3 < 0.1 && a1 > 0.4) return "unresolved";
  if (a1 < 0.1 && a3 > 0.4) return "emergent";
  if (a1 < 0.2 && a2 < 0.2 && a3 < 0.2) return "background";
  if (a1 > 0.2 && a2 < 0.1 && a3 > 0.2) return "cyclical";
  if (a3 > 0.3 && a2 <= a3 && a1 <= a2) return "climactic";
  return "resolved";
}

std::string_view momentum_label(double momentum) {
  if (momentum > 0.05) return "increasing";
  if (momentum < -0.05) return "decreasing";
  return "steady";
}

// Highest first; NaN after every number.
bool comes_first(double a, double b) {
  if (std::isnan(b)) return !std::isnan(a);
  return a > b;
}

}  // namespace

std::vector<ThemeScores> detect_themes_smart(const std::vector<std::string>& scene_texts,
                                             const std::vector<std::vector<std::string>>& scene_tokens) {
  std::vector<ThemeScores> embedded = detect_themes_by_embedding(scene_texts);
  if (!embedded.empty()) return embedded;
  return substrate::theme_keywords::detect_themes_keywords(scene_tokens);
}

std::vector<ThematicResolution> analyze_resolution(const std::vector<ThemeScores>& chapters) {
  const std::size_t n = chapters.size();
  if (n == 0) return {};
  // Acts: the first quarter, the middle half, the last quarter. Quarters of
  // a1 chapters each, the last taking what remains.
  const std::size_t a1 = std::max<std::size_t>(n / 4, 1);
  const std::size_t a3 = std::max<std::size_t>(3 * n / 4, 1);
  const std::size_t quarter_bounds[] = {0, a1, std::min(2 * a1, n), std::min(3 * a1, n), n};

  // Sorted names keep the order of equal sums the same from call to call.
  std::vector<std::string> themes;
  for (const ThemeScores& chapter : chapters)
    for (const auto& entry : chapter) themes.push_back(entry.first);
  std::ranges::sort(themes);
  themes.erase(std::ranges::unique(themes).begin(), themes.end());

  std::vector<ThematicResolution> resolutions;
  for (const std::string& theme : themes) {
    std::vector<double> curve(n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
      if (const auto found = chapters[i].find(theme); found != chapters[i].end()) curve[i] = found->second;
    const double mean = mean_over(curve, 0, n);
    if (mean < 0.05) continue;

    const double act1 = mean_over(curve, 0, a1);
    const double act2 = mean_over(curve, a1, a3);
    const double act3 = mean_over(curve, a3, n);
    std::vector<double> quarters;
    for (std::size_t q = 0; q < 4; ++q) quarters.push_back(mean_over(curve, quarter_bounds[q], quarter_bounds[q + 1]));
    const double momentum =
        round4(((quarters[1] - quarters[0]) + (quarters[2] - quarters[1]) + (quarters[3] - quarters[2])) / 3.0);
    const std::string_view status = status_of(act1, act2, act3);

    ThematicResolution& resolution = resolutions.emplace_back();
    resolution.theme_name = theme;
    resolution.act1_presence = act1;
    resolution.act2_presence = act2;
    resolution.act3_presence = act3;
    resolution.is_resolved = status != "unresolved";
    resolution.status = status;
    resolution.quartile_presence = std::move(quarters);
    resolution.peak_chapter = peak_of(curve);
    resolution.consistency = consistency_of(curve, mean);
    resolution.momentum = momentum;
    resolution.momentum_label = momentum_label(momentum);
    std::ranges::transform(curve, curve.begin(), round4);
    resolution.chapter_curve = std::move(curve);
  }
  std::ranges::stable_sort(resolutions, comes_first, [](const ThematicResolution& resolution) {
    return resolution.act1_presence + resolution.act2_presence + resolution.act3_presence;
  });
  return resolutions;
}

}  // namespace plotglass::structure::theme
