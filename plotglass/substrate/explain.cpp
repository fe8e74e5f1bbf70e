/*
 * Turns measurements of a scene or manuscript into advice for the writer. Each function tests its
 * thresholds in a fixed order and returns at the first that holds, so a call yields at most one
 * finding and earlier tests hide later ones. Except for the show-don't-tell advice, which has a
 * finding for any input, an empty optional means there is nothing to report. Confidence is either
 * a fixed number or grows with the distance from the threshold, held to at most 1.
 */
#include "plotglass/substrate/explain.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/unicode/unicode.hpp"
#include "plotglass/substrate/advice_text.hpp"

namespace plotglass::substrate::explain {

namespace {

using advice_text::fill;

// std::clamp keeps a NaN as it is, which the dialogue-ratio confidence relies on.
double clamp_unit(double value) { return std::clamp(value, 0.0, 1.0); }

}  // namespace

// Sentence length is tested first, so a talking-head scene that also averages over 30 words gets
// only the long-sentence finding.
std::optional<ExplainedFinding> explain_pacing(std::uint64_t scene, bool talking_head,
                                               double average_sentence_length, double dialogue_ratio) {
  if (average_sentence_length > 30) {
    // Confidence starts just above 0.6 and gains 0.1 per extra word: an average of 32 gives 0.2 +
    // 0.6 = 0.8, and from 34 on it stays at 1.
    return ExplainedFinding{
        "pacing",
        "suggestion",
        fill("Scene {} has very long sentences", {scene}),
        fill("Scene {} averages {:.0} words per sentence. Long sentences slow the reading pace and can lose the "
             "reader's attention. This works for contemplative scenes but not action sequences.",
             {scene, average_sentence_length}),
        fill("Average sentence length: {:.1} words", {average_sentence_length}),
        "Break long sentences into shorter ones, especially during high-tension moments.",
        clamp_unit((average_sentence_length - 30) / 10 + 0.6),
    };
  }
  if (talking_head) {
    // The ratio is a fraction, turned into a percentage once so that explanation and evidence show
    // the same figure. The confidence below uses the unrounded fraction.
    const auto percent = advice_text::whole_count<std::uint32_t>(dialogue_ratio * 100);
    return ExplainedFinding{
        "pacing",
        "suggestion",
        fill("Scene {} is a talking-head scene", {scene}),
        fill("Scene {} is {}% dialogue with minimal action. Consider grounding the conversation in physical "
             "setting and character movement.",
             {scene, percent}),
        fill("Dialogue ratio: {}%", {percent}),
        "Add beats of physical action, setting detail, or internal thought between dialogue lines.",
        clamp_unit(dialogue_ratio),
    };
  }
  return std::nullopt;
}

// Tests run from a flat run of scenes, through a sharp drop, to a missing peak. A manuscript with
// a low maximum is therefore told so only when neither of the first two applies.
std::optional<ExplainedFinding> explain_tension(std::uint64_t scene, std::uint64_t flat_run_length,
                                                std::uint64_t flat_run_start, std::uint64_t scene_count,
                                                double current_tension, double previous_tension,
                                                double max_tension) {
  if (flat_run_length >= 3) {
    // The end is inclusive, hence the minus one: a run of 3 starting at scene 4 covers scenes 4 to
    // 6.
    const std::uint64_t end = flat_run_start + flat_run_length - 1;
    // The shortest reported run, 3 scenes, gives 0.3 + 0.5 = 0.8; runs of 5 or more reach the cap
    // of 1.
    return ExplainedFinding{
        "tension",
        "warning",
        fill("Flat tension for {} consecutive scenes", {flat_run_length}),
        fill("Tension has been flat for {} consecutive scenes (scenes {}-{}). Readers need tension variation to "
             "stay engaged. Consider introducing a complication, revelation, or time pressure.",
             {flat_run_length, flat_run_start, end}),
        fill("Tension level ~{:.2} across scenes {}-{}", {current_tension, flat_run_start, end}),
        "Introduce a new obstacle, reveal information, or raise the stakes.",
        std::min(static_cast<double>(flat_run_length) * 0.1 + 0.5, 1.0),
    };
  }
  // Positive when tension falls, so a rise of any size cannot pass the test below. Going from 0.9
  // to 0.5 is a drop of 0.4, reported with confidence 0.9.
  const double drop = previous_tension - current_tension;
  if (previous_tension > 0 && drop > 0.3) {
    return ExplainedFinding{
        "tension",
        "info",
        fill("Sharp tension drop at scene {}", {scene}),
        fill("Tension drops from {:.2} to {:.2} at scene {}. If this is intentional (breather after climax), "
             "ensure the next scene rebuilds momentum.",
             {previous_tension, current_tension, scene}),
        fill("Tension: {:.2} -> {:.2} (drop of {:.2})", {previous_tension, current_tension, drop}),
        "If this drop is unintentional, add a subplot thread or lingering threat to maintain engagement.",
        std::min(drop + 0.5, 1.0),
    };
  }
  // Without scenes there is no range to name, so a count of 0 yields nothing. A maximum of exactly
  // 0.6 counts as a peak.
  if (scene_count != 0 && max_tension < 0.6) {
    const double scenes = static_cast<double>(scene_count);
    // These bounds are positions counted in scenes: 40 scenes give the products 30 and 36.
    const auto three_quarters = advice_text::whole_count<std::uint64_t>(scenes * 0.75);
    const auto nine_tenths = advice_text::whole_count<std::uint64_t>(scenes * 0.9);
    // The flatter the manuscript, the surer the finding: a maximum of 0.5 gives 0.1 + 0.4 = 0.5,
    // and a maximum of 0 gives 1.
    return ExplainedFinding{
        "tension",
        "concern",
        "No significant tension peak",
        fill("The manuscript hasn't reached a significant tension peak. Most successful novels peak between "
             "75-90% of the way through (scenes {}-{}).",
             {three_quarters, nine_tenths}),
        fill("Maximum tension: {:.2} across {} scenes", {max_tension, scene_count}),
        "Build toward a climactic confrontation or revelation in the final quarter.",
        clamp_unit((0.6 - max_tension) + 0.4),
    };
  }
  return std::nullopt;
}

std::optional<ExplainedFinding> explain_tone_shift(std::string_view previous_tone, std::string_view new_tone,
                                                   std::uint64_t scene, std::string_view genre) {
  // Tones are compared byte for byte, so two spellings that differ in case count as a shift. Only
  // the genre is lowered.
  if (previous_tone == new_tone) return std::nullopt;
  // Entries must be lower case, since the lowered genre is compared with them. The whole name has
  // to match: "Horror" is found, "gothic horror" is not.
  static constexpr std::array<std::string_view, 4> tense_genres{"horror", "mystery", "thriller", "suspense"};
  const std::string lowered_genre = common::unicode::to_lower(genre);
  // Both findings below carry the same evidence. Each moves it out and returns at once, so it is
  // not read again after the move.
  std::string evidence = fill("Tone: {} -> {} at scene {}", {previous_tone, new_tone, scene});
  if (std::find(tense_genres.begin(), tense_genres.end(), lowered_genre) != tense_genres.end()) {
    return ExplainedFinding{
        "tone_shift",
        "concern",
        fill("Abrupt tonal shift at scene {}", {scene}),
        fill("Sudden shift from {} to {} at scene {}. In thrillers, tonal shifts should be gradual or motivated "
             "by a plot event.",
             {previous_tone, new_tone, scene}),
        std::move(evidence),
        "Bridge the tonal change with a transitional beat or motivating event.",
        0.7,
    };
  }
  // Outside the listed genres the same shift is milder news: severity "info" and confidence 0.5,
  // against "concern" and 0.7 above.
  return ExplainedFinding{
      "tone_shift",
      "info",
      fill("Tonal shift at scene {}", {scene}),
      fill("Tonal shift from {} to {} at scene {}. This may be an effective contrast if intentional.",
           {previous_tone, new_tone, scene}),
      std::move(evidence),
      "Verify the shift serves the narrative arc; unintentional shifts can jar the reader.",
      0.5,
  };
}

std::optional<ExplainedFinding> explain_white_room(std::uint64_t scene, std::uint64_t sensory_words,
                                                   std::uint64_t words) {
  // Guards the division below; a scene without words is not reported.
  if (words == 0) return std::nullopt;
  // Sensory words per 1000 words. 4 in 2000 give 2.0 and a finding, while 6 in 2000 give exactly
  // 3.0 and none.
  const double density = static_cast<double>(sensory_words) / static_cast<double>(words) * 1000;
  if (!(density < 3.0)) return std::nullopt;
  // Confidence falls as density rises: 0.8 with no sensory words, 0.6 at a density of 2, and close
  // to 0.5 just under the limit.
  return ExplainedFinding{
      "white_room",
      "suggestion",
      fill("Scene {} lacks sensory grounding", {scene}),
      fill("Scene {} has only {} sensory details in {} words. Readers need physical grounding to feel present. "
           "Add sight, sound, smell, touch, or taste details.",
           {scene, sensory_words, words}),
      fill("{} sensory words in {} words ({:.1} per 1000 words)", {sensory_words, words, density}),
      "Weave in at least two senses per scene; smell and touch are especially immersive.",
      clamp_unit(density / -10 + 0.8),
  };
}

// Both ends of the target range count as inside it, so a grade equal to either bound gives no
// finding.
std::optional<ExplainedFinding> explain_readability(std::string_view genre, double grade_level,
                                                    double target_lower, double target_upper) {
  std::string evidence =
      fill("FKGL score: {:.1} (target: {:.0}-{:.0})", {grade_level, target_lower, target_upper});
  if (grade_level > target_upper) {
    // Confidence is 0.5 at the bound and gains a third per grade. With an upper target of 8, grade
    // 9.5 gives 1.5 / 3 + 0.5 = 1, and higher grades stay there.
    return ExplainedFinding{
        "readability",
        "suggestion",
        "Prose complexity above target range",
        fill("Your prose reads at a grade {:.1} level, which is above the typical range for {} ({:.0}-{:.0}). "
             "Readers of {} expect more accessible language. Consider shortening sentences and using simpler "
             "vocabulary in exposition.",
             {grade_level, genre, target_lower, target_upper, genre}),
        std::move(evidence),
        "Shorten sentences and replace multisyllabic words in exposition passages.",
        clamp_unit((grade_level - target_upper) / 3 + 0.5),
    };
  }
  if (grade_level < target_lower) {
    // The same slope as above, measured downwards from the lower bound, but with the milder
    // severity "info".
    return ExplainedFinding{
        "readability",
        "info",
        "Prose complexity below target range",
        fill("Your prose reads at a grade {:.1} level, which is below typical for {}. This may feel too simple "
             "for your audience.",
             {grade_level, genre}),
        std::move(evidence),
        "Consider varying sentence length and using more precise vocabulary.",
        clamp_unit((target_lower - grade_level) / 3 + 0.5),
    };
  }
  return std::nullopt;
}

namespace {

// The views point at string literals, which live as long as the program; explain_show_dont_tell
// copies them into the finding's own strings.
struct ShowDontTellAdvice {
  std::string_view pattern_name;
  std::string_view title;
  std::string_view explanation;
  std::string_view suggestion;
  double confidence;
};

// The array size must follow the rows: an extra row does not compile, and a removed one leaves a
// value-initialised row with an empty name.
constexpr std::array<ShowDontTellAdvice, 3> show_dont_tell_advice{{
    {"filter_word", "Filter word creates narrative distance",
     "'Could see' creates distance between the reader and the character. Remove the filter and describe "
     "directly: 'She could see the flames' becomes 'Flames licked the curtains.'",
     "Remove the filter word and state the observation directly.", 0.8},
    {"diluted_action", "Diluted action verb",
     "'Started to run' dilutes the action. Use the direct verb: 'She ran.'",
     "Replace 'started to/began to' with the direct action verb.", 0.85},
    {"narrative_distance", "Telling instead of showing emotion",
     "The narrator is explaining what the character feels rather than showing it through action, dialogue, or "
     "physical sensation. 'She felt angry' becomes 'Her fists clenched; her jaw tightened.'",
     "Replace the named emotion with a physical reaction or action that implies it.", 0.75},
}};

}  // namespace

// The name must equal a table entry exactly, case included. The excerpt becomes the evidence
// unchanged.
ExplainedFinding explain_show_dont_tell(std::string_view pattern_name, std::string_view excerpt) {
  for (const ShowDontTellAdvice& advice : show_dont_tell_advice) {
    if (advice.pattern_name == pattern_name) {
      return ExplainedFinding{
          "show_dont_tell",          "suggestion",         std::string(advice.title),
          std::string(advice.explanation), std::string(excerpt), std::string(advice.suggestion),
          advice.confidence,
      };
    }
  }
  // Reached by names outside the table. The name is quoted in the text, and confidence drops to
  // 0.5, below every table entry.
  return ExplainedFinding{
      "show_dont_tell",
      "info",
      "Show-don't-tell issue",
      fill("A '{}' pattern was detected that may weaken the prose.", {pattern_name}),
      std::string(excerpt),
      "Review this passage for opportunities to show rather than tell.",
      0.5,
  };
}

}  // namespace plotglass::substrate::explain
