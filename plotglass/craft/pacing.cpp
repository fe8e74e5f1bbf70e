/*
 * Measures how fast scenes read and how much new information they bring, then sums a list of
 * scenes up. analyze_pacing turns one scene's counts into ratios, and analyze_scene_info_density
 * scans its text for names, action verbs and nouns. aggregate_pacing also averages the densities
 * and novelty in PacingMetrics, which analyze_pacing does not set, so they have to be filled in
 * before it runs. The SeenNouns list, sorted and without repeats, is carried from scene to scene,
 * so the order of the scenes decides which nouns count as new.
 */
#include "plotglass/craft/pacing.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <unordered_set>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "embedded/action_verb_list.hpp"
#include "embedded/non_noun_list.hpp"
#include "plotglass/substrate/advice_text.hpp"
#include "plotglass/substrate/letters.hpp"
#include "plotglass/substrate/rounding.hpp"
#include "plotglass/substrate/sentences.hpp"
#include "plotglass/substrate/white_space_words.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::craft::pacing {

namespace {

using substrate::round_to;
using substrate::letters::is_ascii;
using substrate::letters::is_letter;

using WordSet = std::unordered_set<std::string_view>;

// The set holds views, not copies, so the bytes they point at must outlive it.
WordSet word_set(std::string_view blob) {
  const auto words = substrate::word_list::lines(blob);
  return WordSet(words.begin(), words.end());
}

const WordSet& action_verbs() {
  static const WordSet words = word_set(embedded::action_verb_list());
  return words;
}

// Lowercase words of four bytes or more that are never taken for nouns.
const WordSet& non_nouns() {
  static const WordSet words = word_set(embedded::non_noun_list());
  return words;
}

struct PaceBand {
  const char* label;
  const char* assessment;
};

// Bands by words per sentence; a velocity that fits none (NaN) is very slow.
PaceBand pace_band(double velocity) {
  // The upper limits of the middle bands are inclusive: 12 and 25 are both "good", 35 is still
  // "slow".
  if (velocity < 12) return {"fast", "Fast pace, avg {:.0} words/sentence; punchy, urgent feel"};
  if (velocity <= 25) return {"good", "Balanced pace, avg {:.0} words/sentence"};
  if (velocity <= 35) return {"slow", "Slow pace, avg {:.0} words/sentence; consider varying sentence length"};
  return {"very_slow", "Very slow, avg {:.0} words/sentence; readers may lose focus"};
}

// Velocities above this list a scene as slow, below fast_velocity as fast.
constexpr double slow_velocity = 30;
// These limits are separate from the bands: a scene at 28 words per sentence is labelled "slow"
// but is not in slow_scenes, while one at 40 is labelled "very_slow" and is.
constexpr double fast_velocity = 12;

// An empty list would give 0 / 0, so callers have to rule it out first.
template <typename Field>
double mean_of(const std::vector<PacingMetrics>& scenes, Field field) {
  double sum = 0;
  for (const PacingMetrics& scene : scenes) sum += scene.*field;
  return sum / static_cast<double>(scenes.size());
}

template <typename Field>
std::vector<double> rounded_each(const std::vector<PacingMetrics>& scenes, Field field, int decimals) {
  std::vector<double> values;
  values.reserve(scenes.size());
  for (const PacingMetrics& scene : scenes) values.push_back(round_to(scene.*field, decimals));
  return values;
}

// Covers [from, to), which must not be empty.
double mean_velocity(const std::vector<PacingMetrics>& scenes, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t index = from; index < to; ++index) sum += scenes[index].velocity;
  return sum / static_cast<double>(to - from);
}

// Whether sentences get longer (decelerating) or shorter from the first half
// of the list to the second, which takes the extra scene of an odd count.
std::string pacing_trend(const std::vector<PacingMetrics>& scenes, double mean) {
  // With one scene the first half would be empty and its mean 0 / 0.
  if (scenes.size() == 1) return "steady";
  const std::size_t half = scenes.size() / 2;
  const double change = mean_velocity(scenes, half, scenes.size()) - mean_velocity(scenes, 0, half);
  // The change has to exceed a tenth of the overall mean. Velocities 10, 12 and 20 split into 10
  // and (12, 20): the change is 16 - 10 = 6, above 0.1 * 14, so the pace is decelerating.
  if (change > 0.1 * mean) return "decelerating";
  if (change < -0.1 * mean) return "accelerating";
  return "steady";
}

// A token's alphabetic characters (everything else dropped), lowercased,
// with the case of the first of them and their length before lowercasing.
struct CleanedWord {
  std::string lower;
  std::size_t letter_bytes = 0;
  // Both flags can be false, as for a first letter from a script without case.
  bool starts_upper = false;
  bool starts_lower = false;
};

// Fills `word` from `token`; an ASCII token takes the short way.
void clean(std::string_view token, CleanedWord& word) {
  // The caller reuses one `word` for all its tokens, so the previous letters have to go before new
  // ones are appended.
  word.lower.clear();
  if (is_ascii(token)) {
    for (const char c : token) {
      if (common::ascii::is_letter(c)) word.lower.push_back(common::ascii::to_lower(c));
    }
    // Lower-casing ASCII keeps the length, so it can be measured afterwards; the other path has to
    // measure before.
    word.letter_bytes = word.lower.size();
    const auto first = std::find_if(token.begin(), token.end(), common::ascii::is_letter<char>);
    word.starts_upper = first != token.end() && common::ascii::is_upper(*first);
    word.starts_lower = first != token.end() && !word.starts_upper;
    return;
  }
  std::string letters;
  for (const auto item : common::utf8::chars(token)) {
    if (is_letter(item.code_point)) letters.append(token.substr(item.offset, item.length));
  }
  word.letter_bytes = letters.size();
  // The case flags keep the previous token's values here, so a caller must check letter_bytes
  // before reading them.
  if (letters.empty()) return;
  word.lower = common::unicode::to_lower(letters);
  const char32_t first = common::utf8::decode(letters, 0).code_point;
  word.starts_upper = common::unicode::is_uppercase(first);
  word.starts_lower = common::unicode::is_lowercase(first);
}

// Merges `added` (sorted, without repeats, none of them seen) into `seen`.
void add_nouns(SeenNouns& seen, const std::vector<std::string_view>& added) {
  // A single linear merge keeps the list sorted: {door, lamp} with {key} becomes {door, key,
  // lamp}. The old strings are moved out along the way, so the views in `added` must not point
  // into `seen`.
  if (added.empty()) return;
  SeenNouns merged;
  merged.reserve(seen.size() + added.size());
  auto old_noun = seen.begin();
  for (const std::string_view noun : added) {
    while (old_noun != seen.end() && *old_noun < noun) merged.push_back(std::move(*old_noun++));
    merged.emplace_back(noun);
  }
  std::move(old_noun, seen.end(), std::back_inserter(merged));
  seen = std::move(merged);
}

// `tokens` must not be 0. 3 of 40 tokens give 7.5.
double per_hundred(std::size_t count, std::size_t tokens) {
  return round_to(100.0 * static_cast<double>(count) / static_cast<double>(tokens), 2);
}

}  // namespace

PacingMetrics analyze_pacing(std::uint32_t scene_id, std::uint32_t dialogue_words, std::uint32_t word_count,
                             std::uint32_t sentence_count) {
  PacingMetrics metrics;
  metrics.scene_id = scene_id;
  metrics.word_count = word_count;
  metrics.dialogue_ratio = word_count == 0 ? 0.0 : static_cast<double>(dialogue_words) / word_count;
  // Both limits are strict: 460 dialogue words of 520 (about 0.88) qualify, but no scene of
  // exactly 500 words does.
  metrics.is_talking_head = metrics.dialogue_ratio > 0.85 && word_count > 500;
  // A count of zero sentences is taken as one, which avoids dividing by zero and makes the
  // velocity the whole word count.
  metrics.velocity = static_cast<double>(word_count) / std::max<std::uint32_t>(sentence_count, 1);
  return metrics;
}

std::optional<AggregatedPacing> aggregate_pacing(const std::vector<PacingMetrics>& scenes) {
  if (scenes.empty()) return std::nullopt;
  AggregatedPacing pacing;
  const double mean = mean_of(scenes, &PacingMetrics::velocity);
  double squares = 0;
  for (const PacingMetrics& scene : scenes) squares += (scene.velocity - mean) * (scene.velocity - mean);
  // The value kept is the square root, a standard deviation over all scenes (divided by n):
  // velocities 10 and 20 give 5, not 25.
  pacing.velocity_variance = round_to(std::sqrt(squares / static_cast<double>(scenes.size())), 4);
  pacing.pacing_trend = pacing_trend(scenes, mean);

  // The per_scene lists run parallel to `scenes`, one entry each in the same order, while the
  // talking-head, slow and fast lists hold scene ids.
  for (const PacingMetrics& scene : scenes) {
    const PaceBand band = pace_band(scene.velocity);
    pacing.per_scene_label.emplace_back(band.label);
    std::string assessment = substrate::advice_text::fill(band.assessment, {scene.velocity});
    if (scene.is_talking_head) assessment += "; dialogue-heavy with minimal action";
    pacing.per_scene_assessment.push_back(std::move(assessment));
    if (scene.is_talking_head) pacing.talking_head_scenes.push_back(scene.scene_id);
    if (scene.velocity > slow_velocity) pacing.slow_scenes.push_back(scene.scene_id);
    if (scene.velocity < fast_velocity) pacing.fast_scenes.push_back(scene.scene_id);
  }
  pacing.ths_count = pacing.talking_head_scenes.size();

  pacing.average_dialogue_ratio = round_to(mean_of(scenes, &PacingMetrics::dialogue_ratio), 4);
  pacing.average_velocity = round_to(mean, 2);
  pacing.avg_entity_density = round_to(mean_of(scenes, &PacingMetrics::entity_density), 2);
  pacing.avg_action_density = round_to(mean_of(scenes, &PacingMetrics::action_density), 2);
  // Rounding comes last: labels and lists above compare the exact velocity, so 30.004 is listed as
  // slow although 30 is reported.
  pacing.per_scene_velocity = rounded_each(scenes, &PacingMetrics::velocity, 2);
  pacing.per_scene_dialogue_ratio = rounded_each(scenes, &PacingMetrics::dialogue_ratio, 4);
  pacing.per_scene_entity_density = rounded_each(scenes, &PacingMetrics::entity_density, 2);
  pacing.per_scene_action_density = rounded_each(scenes, &PacingMetrics::action_density, 2);
  pacing.per_scene_novelty = rounded_each(scenes, &PacingMetrics::information_novelty, 3);
  return pacing;
}

// Brings nouns in any order, repeats included, into the form that the binary search and merge
// below rely on. Case is left alone, so they must already be lowercase to match.
SeenNouns seen_nouns_of(std::vector<std::string> nouns) {
  if (!std::is_sorted(nouns.begin(), nouns.end())) std::sort(nouns.begin(), nouns.end());
  nouns.erase(std::unique(nouns.begin(), nouns.end()), nouns.end());
  return nouns;
}

SceneInfoDensity analyze_scene_info_density(std::string_view text, SeenNouns& seen_nouns) {
  std::size_t tokens = 0;
  std::size_t entities = 0;
  std::size_t actions = 0;
  std::vector<std::string> nouns;
  bool at_sentence_start = true;
  CleanedWord word;
  substrate::white_space_words::for_each(text, [&](std::string_view token) {
    ++tokens;
    clean(token, word);
    // A token without letters, such as a lone dash, counts in `tokens` but leaves
    // at_sentence_start as it was, so the word after it is still treated as the sentence's first.
    if (word.letter_bytes == 0) return;
    if (action_verbs().contains(word.lower)) ++actions;
    // A capital at the start of a sentence says nothing about a name: "Anna saw Ben." counts one
    // entity, Ben.
    if (word.starts_upper && !at_sentence_start) ++entities;
    if (word.letter_bytes >= 4 && word.starts_lower && !non_nouns().contains(word.lower)) nouns.push_back(word.lower);
    // Tests the raw token, because `word` has lost its punctuation.
    at_sentence_start = substrate::sentences::ends_with_terminator(token);
  });
  // Without tokens the densities would divide by zero; `seen_nouns` stays untouched.
  if (tokens == 0) return {};

  SceneInfoDensity density;
  density.total_noun_count = nouns.size();
  std::vector<std::string_view> new_nouns;
  // `seen_nouns` is not updated until after the loop, so each occurrence of a new noun counts:
  // "lamp" twice in its first scene adds 2 here, and one entry to the list.
  for (const std::string& noun : nouns) {
    if (std::binary_search(seen_nouns.begin(), seen_nouns.end(), noun)) continue;
    ++density.new_noun_count;
    // A view into `nouns`, which must not change until add_nouns has copied the text.
    new_nouns.push_back(noun);
  }
  std::sort(new_nouns.begin(), new_nouns.end());
  new_nouns.erase(std::unique(new_nouns.begin(), new_nouns.end()), new_nouns.end());
  add_nouns(seen_nouns, new_nouns);
  density.entity_density = per_hundred(entities, tokens);
  density.action_density = per_hundred(actions, tokens);
  density.noun_density = per_hundred(density.total_noun_count, tokens);
  return density;
}

}  // namespace plotglass::craft::pacing
