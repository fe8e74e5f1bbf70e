// report(text, options?): the whole picture of a manuscript in one call —
// counts, readability, word variety, dialogue, sentence lengths, style
// figures, echoes, runs and four top lists cut to `top` entries.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/values.hpp"
#include "quillmark/core/analysis/overuse.hpp"
#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/analysis/rhythm.hpp"
#include "quillmark/core/analysis/starters.hpp"
#include "quillmark/core/stats/mattr.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"
#include "quillmark/node/statistics.hpp"
#include "quillmark/node/style_checks.hpp"

namespace quillmark::node {
namespace {

namespace analysis = core::analysis;
namespace stats = core::stats;

// The fixed settings of the analyses the report runs.
constexpr std::size_t echo_window = 50;
constexpr std::size_t echo_min_length = 4;
constexpr std::size_t starter_run = 3;
constexpr std::size_t rhythm_run = 4;
constexpr std::size_t rhythm_tolerance = 3;
constexpr std::size_t rhythm_long_limit = 40;
constexpr std::size_t diversity_window = 50;
constexpr std::size_t top_word_min_chars = 3;
constexpr std::size_t repeat_min_words = 3;
constexpr std::size_t repeat_max_words = 6;
constexpr std::size_t repeat_min_count = 2;
constexpr std::size_t overuse_min_count = 3;
constexpr double overuse_min_ratio = 3.0;

struct StyleReport {
  stats::DocumentCounts counts;
  stats::Readability readability;
  std::vector<stats::SectionReadability> readability_by_section;
  stats::LexicalDiversity diversity;
  stats::DialogueRatio dialogue;
  stats::LengthStats sentence_lengths;
  CategoryCounts style{};
  CategoryRates style_per_thousand{};
  std::size_t echoes = 0;
  double echoes_per_thousand = 0;
  std::size_t repeated_starter_runs = 0;
  std::size_t monotonous_runs = 0;
  std::size_t long_sentences = 0;
  std::vector<stats::CountedWord> top_words;
  std::vector<stats::CountedWord> top_repeats;
  std::vector<stats::CountedWord> top_starters;
  std::vector<analysis::OverusedWord> overused;
};

template <typename Item>
void keep_first(std::vector<Item>& items, std::size_t top) {
  if (items.size() > top) items.erase(items.begin() + static_cast<std::ptrdiff_t>(top), items.end());
}

std::size_t count_rule(std::span<const analysis::StyleIssue> issues, std::string_view rule) {
  return static_cast<std::size_t>(
      std::count_if(issues.begin(), issues.end(), [&](const analysis::StyleIssue& issue) { return issue.rule == rule; }));
}

StyleReport style_report(std::string text, const ReportOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  const core::lexicon::Lexicon lexicon = lexicon_with_tics(options.tics);
  const std::size_t words = core::parse::total_words(document);

  StyleReport report;
  report.style = category_counts(run_style_checks(document, lexicon));
  report.style_per_thousand = category_rates(report.style, words);

  // One word table of the document serves every analysis below that counts
  // or compares words.
  const analysis::WordIndex index = analysis::index_words(document);
  report.echoes =
      analysis::echo_pairs(document, index, lexicon, echo_window, echo_min_length, core::lexicon::WordSet{}, false)
          .size();
  report.echoes_per_thousand = per_thousand(report.echoes, words);

  analysis::StarterAnalysis starters = analysis::starter_analysis(document, starter_run);
  report.repeated_starter_runs = starters.findings.size();
  report.top_starters = std::move(starters.sentence);

  const analysis::RhythmAnalysis rhythm =
      analysis::sentence_rhythm(document, rhythm_run, rhythm_tolerance, rhythm_long_limit);
  report.monotonous_runs = count_rule(rhythm.findings, analysis::rule::monotony);
  report.long_sentences = count_rule(rhythm.findings, analysis::rule::long_sentence);

  report.counts = stats::document_counts(document);

  report.diversity = stats::lexical_diversity(index.word_ids, index.words.size(), diversity_window);
  stats::ReadabilityOverview readability = stats::readability_overview(document, index);
  report.readability = readability.document;
  report.readability_by_section = std::move(readability.sections);
  report.dialogue = stats::dialogue_ratio(document);
  // The rhythm analysis already holds every sentence's length in text order.
  report.sentence_lengths = stats::length_summary(rhythm.lengths);

  report.top_words = stats::top_words(index, lexicon, false, top_word_min_chars, options.top);
  report.top_repeats = analysis::top_repeated_phrases(document, index, lexicon, repeat_min_words, repeat_max_words,
                                                      repeat_min_count, options.top);
  report.overused = analysis::overused_words(index, lexicon, overuse_min_count, overuse_min_ratio);

  keep_first(report.top_starters, options.top);
  keep_first(report.overused, options.top);
  return report;
}

napi_value counts_to_js(napi_env env, const stats::DocumentCounts& counts) {
  using common::napi::make_count;
  using common::napi::make_double;
  return common::napi::ObjectBuilder(env)
      .add("words", make_count(env, counts.words))
      .add("characters", make_count(env, counts.characters))
      .add("charactersNoSpaces", make_count(env, counts.characters_no_spaces))
      .add("sentences", make_count(env, counts.sentences))
      .add("paragraphs", make_count(env, counts.paragraphs))
      .add("readingMinutes", make_double(env, counts.reading_minutes))
      .add("speakingMinutes", make_double(env, counts.speaking_minutes))
      .build();
}

napi_value diversity_to_js(napi_env env, const stats::LexicalDiversity& diversity) {
  using common::napi::make_count;
  using common::napi::make_double;
  return common::napi::ObjectBuilder(env)
      .add("words", make_count(env, diversity.words))
      .add("unique", make_count(env, diversity.unique))
      .add("ttr", make_double(env, diversity.ttr))
      .add("mattr", make_double(env, diversity.mattr))
      .add("window", make_count(env, diversity.window))
      .build();
}

napi_value section_readability_to_js(napi_env env, const std::vector<stats::SectionReadability>& rows) {
  const common::napi::ObjectShape<2> shape(env, {"title", "scores"});
  return common::napi::make_array_of(env, rows, [&](napi_env env, const stats::SectionReadability& row) {
    return shape.build(env, {common::napi::make_string(env, row.title), readability_to_js(env, row.scores)});
  });
}

napi_value style_report_to_js(napi_env env, const StyleReport& report) {
  using common::napi::make_count;
  return common::napi::ObjectBuilder(env)
      .add("counts", counts_to_js(env, report.counts))
      .add("readability", readability_to_js(env, report.readability))
      .add("readabilityBySection", section_readability_to_js(env, report.readability_by_section))
      .add("diversity", diversity_to_js(env, report.diversity))
      .add("dialogue", dialogue_ratio_to_js(env, report.dialogue))
      .add("sentenceLengths", length_stats_to_js(env, report.sentence_lengths))
      .add("style", category_counts_to_js(env, report.style))
      .add("stylePerThousand", category_rates_to_js(env, report.style_per_thousand))
      .add("echoes", make_count(env, report.echoes))
      .add("echoesPerThousand", common::napi::make_double(env, report.echoes_per_thousand))
      .add("repeatedStarterRuns", make_count(env, report.repeated_starter_runs))
      .add("monotonousRuns", make_count(env, report.monotonous_runs))
      .add("longSentences", make_count(env, report.long_sentences))
      .add("topWords", counted_words_to_js(env, report.top_words))
      .add("topRepeats", counted_words_to_js(env, report.top_repeats))
      .add("topStarters", counted_words_to_js(env, report.top_starters))
      .add("overused", overused_words_to_js(env, report.overused))
      .build();
}

}  // namespace

napi_value report(napi_env env, napi_callback_info info) {
  return style_call(env, info, report_options_from_js, [](napi_env env, std::string text, const ReportOptions& options) {
    return style_report_to_js(env, style_report(std::move(text), options));
  });
}

}  // namespace quillmark::node
