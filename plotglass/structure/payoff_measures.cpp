#include "plotglass/structure/payoff_measures.hpp"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"
#include "plotglass/substrate/aho_corasick.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/lexicon.hpp"
#include "plotglass/substrate/white_space_words.hpp"

namespace plotglass::structure::promise_payoff {

namespace {

using substrate::aho_corasick::AhoCorasick;

// Sums of the scene word counts over ranges of scenes.
class WordTotals {
 public:
  explicit WordTotals(std::span<const std::size_t> counts) : prefix_(counts.size() + 1, 0) {
    for (std::size_t scene = 0; scene < counts.size(); ++scene) prefix_[scene + 1] = prefix_[scene] + counts[scene];
  }

  // The words of scenes [from, to); 0 when `to` lies beyond the counts or before `from`.
  std::size_t between(std::size_t from, std::size_t to) const {
    if (to >= prefix_.size() || to < from) return 0;
    return prefix_[to] - prefix_[from];
  }

 private:
  std::vector<std::size_t> prefix_;
};

// Each scene text lowercased on first use.
class LoweredScenes {
 public:
  explicit LoweredScenes(std::span<const std::string> texts) : texts_(texts), lowered_(texts.size()) {}

  const std::string& at(std::size_t scene) {
    std::optional<std::string>& lowered = lowered_[scene];
    if (!lowered) lowered = common::unicode::to_lower(texts_[scene]);
    return *lowered;
  }

 private:
  std::span<const std::string> texts_;
  std::vector<std::optional<std::string>> lowered_;
};

// The climax markers are lowercase ASCII without 'k' and none ends in 'i', so
// an ASCII case-insensitive search finds exactly the markers that a search of
// the Unicode-lowercased text finds (the only other characters that lowercase
// to ASCII are the Kelvin sign and a dotted capital I, which lowers to "i"
// followed by a combining dot).
const AhoCorasick& climax_marker_automaton() {
  static const AhoCorasick automaton = [] {
    const auto markers = tables::climax_markers();
    auto built = AhoCorasick::build(markers);
    if (!built || markers.size() > 32) substrate::fatal::stop("climax marker automaton");
    return std::move(*built);
  }();
  return automaton;
}

// A climactic sentence piece names this many different markers.
constexpr int min_climax_markers = 2;
constexpr std::size_t min_climax_bytes = 10;
constexpr std::size_t excerpt_characters = 80;

std::string first_characters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (; count > 0 && end < text.size(); --count) end += common::utf8::decode(text, end).length;
  return std::string(text.substr(0, end));
}

// The pieces of a text between full stops that name at least two climax
// markers, trimmed, as excerpts.
std::vector<std::string> climactic_moments(std::string_view text) {
  std::vector<std::string> moments;
  std::size_t piece_start = 0;
  std::size_t piece_end = std::min(text.find('.'), text.size());
  std::uint32_t markers_seen = 0;
  const auto close_piece = [&] {
    if (std::popcount(markers_seen) >= min_climax_markers) {
      const std::string_view piece =
          common::unicode::trim_white_space(text.substr(piece_start, piece_end - piece_start));
      if (piece.size() > min_climax_bytes) moments.push_back(first_characters(piece, excerpt_characters));
    }
    markers_seen = 0;
  };
  // No marker holds a full stop, so each occurrence lies inside one piece, and
  // occurrences arrive piece by piece.
  climax_marker_automaton().for_each_overlapping(text, [&](const substrate::aho_corasick::Match& match) {
    while (match.start > piece_end) {
      close_piece();
      piece_start = piece_end + 1;
      piece_end = std::min(text.find('.', piece_start), text.size());
    }
    markers_seen |= std::uint32_t{1} << match.pattern;
  });
  close_piece();
  return moments;
}

// The words of a promise's description that a scene must echo to keep its
// tension alive: lowercased, longer than four bytes, in order.
std::vector<std::string> echo_words(std::string_view description) {
  const std::string lowered = common::unicode::to_lower(description);
  std::vector<std::string> words;
  substrate::white_space_words::for_each(lowered, [&](std::string_view word) {
    if (word.size() > 4) words.emplace_back(word);
  });
  return words;
}

// The share of the scenes strictly between a promise and its payoff that echo
// the promise's words.
double tension_maintained(const NarrativePromise& promise, std::size_t payoff, LoweredScenes& scenes,
                          std::size_t scene_text_count) {
  const std::vector<std::string> words = echo_words(promise.description);
  std::size_t echoing = 0;
  if (!words.empty()) {
    const substrate::lexicon::WordMatcher matcher(words);
    const std::size_t last = std::min(payoff, scene_text_count);
    for (std::size_t scene = promise.scene + 1; scene < last; ++scene) {
      if (matcher.is_prefix_match(scenes.at(scene))) ++echoing;
    }
  }
  const std::size_t waiting = payoff > promise.scene ? payoff - promise.scene - 1 : 0;
  return static_cast<double>(echoing) / static_cast<double>(std::max<std::size_t>(waiting, 1));
}

}  // namespace

std::vector<CascadePayoff> find_cascades(std::span<const NarrativePromise> promises, std::size_t scene_count) {
  // Only the scenes that hold payoffs: (scene, id) in promise order.
  std::vector<std::pair<std::size_t, std::size_t>> payoffs;
  for (const NarrativePromise& promise : promises) {
    if (promise.payoff_scene && *promise.payoff_scene < scene_count)
      payoffs.emplace_back(*promise.payoff_scene, promise.id);
  }
  std::ranges::stable_sort(payoffs, {}, &std::pair<std::size_t, std::size_t>::first);

  std::vector<CascadePayoff> cascades;
  for (auto group = payoffs.begin(); group != payoffs.end();) {
    const auto group_end =
        std::find_if(group, payoffs.end(), [&](const auto& payoff) { return payoff.first != group->first; });
    const auto count = static_cast<std::size_t>(group_end - group);
    if (count >= 2) {
      CascadePayoff cascade{group->first, {}, std::min(static_cast<double>(count) / 5.0, 1.0)};
      for (auto payoff = group; payoff != group_end; ++payoff) cascade.promises_resolved.push_back(payoff->second);
      cascades.push_back(std::move(cascade));
    }
    group = group_end;
  }
  return cascades;
}

std::vector<UnearnedPayoff> find_unearned_payoffs(std::span<const NarrativePromise> promises,
                                                  std::span<const std::string> scene_texts) {
  // Scenes into which a promise made earlier pays off.
  std::vector<std::size_t> earned_scenes;
  for (const NarrativePromise& promise : promises) {
    if (promise.payoff_scene && promise.scene < *promise.payoff_scene) earned_scenes.push_back(*promise.payoff_scene);
  }
  std::ranges::sort(earned_scenes);

  std::vector<UnearnedPayoff> unearned;
  for (std::size_t scene = 0; scene < scene_texts.size(); ++scene) {
    std::vector<std::string> moments = climactic_moments(scene_texts[scene]);
    if (moments.empty() || std::ranges::binary_search(earned_scenes, scene)) continue;
    for (std::string& moment : moments)
      unearned.push_back({std::move(moment), scene, 0.7, "Climactic moment without prior narrative setup"});
  }
  return unearned;
}

std::vector<double> investment_curve(std::span<const NarrativePromise> promises, std::size_t scene_count) {
  std::vector<const NarrativePromise*> paid_off;
  for (const NarrativePromise& promise : promises) {
    if (promise.payoff_scene) paid_off.push_back(&promise);
  }
  std::vector<double> curve;
  curve.reserve(scene_count);
  double investment = 0.0;
  for (std::size_t scene = 0; scene < scene_count; ++scene) {
    for (const NarrativePromise& promise : promises) {
      const bool waiting = promise.status.is(PayoffStatus::Kind::Outstanding) ||
                           (promise.payoff_scene && *promise.payoff_scene > scene);
      if (promise.scene <= scene && waiting) investment += 0.1 * promise.weight;
    }
    for (const NarrativePromise* promise : paid_off) {
      if (*promise->payoff_scene == scene) investment += -0.5 * promise->weight;
    }
    investment = std::max(investment, 0.0);
    curve.push_back(investment);
  }
  return curve;
}

void set_investments(std::span<NarrativePromise> promises, std::span<const std::size_t> word_counts,
                     std::size_t scene_count) {
  const WordTotals totals(word_counts);
  for (NarrativePromise& promise : promises) {
    const std::size_t end = promise.payoff_scene.value_or(scene_count == 0 ? 0 : scene_count - 1);
    const std::size_t span = promise.scene > end ? 0 : end - promise.scene;
    const std::size_t words = totals.between(promise.scene, promise.payoff_scene.value_or(scene_count));
    promise.investment =
        promise.weight * static_cast<double>(span) * (1.0 + static_cast<double>(words) / 10000.0);
  }
}

std::vector<GratificationDelay> gratification_delays(std::span<const NarrativePromise> promises,
                                                     std::span<const std::string> scene_texts,
                                                     std::span<const std::size_t> word_counts,
                                                     const tables::GenreNorm& norm, std::size_t scene_count) {
  const WordTotals totals(word_counts);
  LoweredScenes scenes(scene_texts);
  std::vector<GratificationDelay> delays;
  for (const NarrativePromise& promise : promises) {
    if (!promise.payoff_scene) continue;
    const std::size_t payoff = *promise.payoff_scene;
    const std::size_t delay_scenes = payoff < promise.scene ? 0 : payoff - promise.scene;
    const double ratio =
        scene_count == 0 ? 0.0 : static_cast<double>(delay_scenes) / static_cast<double>(scene_count);
    delays.push_back({promise.id, delay_scenes, totals.between(promise.scene, payoff),
                      norm.minimum <= ratio && ratio <= norm.maximum,
                      tension_maintained(promise, payoff, scenes, scene_texts.size())});
  }
  return delays;
}

}  // namespace plotglass::structure::promise_payoff
