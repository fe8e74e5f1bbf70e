// report(text, options?): the whole picture of a manuscript in one call —
// counts, readability, word variety, dialogue, sentence lengths, style
// figures, echoes, runs and four top lists cut to `top` entries.
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/tape.hpp"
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
// The echo settings equal the defaults of EchoOptions, a window of 50 and a minimum length of 4.
// They are separate constants, so a new default there does not change the report.
constexpr std::size_t echo_min_length = 4;
// Equal to the default `run` of StarterOptions.
constexpr std::size_t starter_run = 3;
// This and the next two equal the RhythmOptions defaults: 4, 3 and 40.
constexpr std::size_t rhythm_run = 4;
constexpr std::size_t rhythm_tolerance = 3;
constexpr std::size_t rhythm_long_limit = 40;
constexpr std::size_t diversity_window = 50;
constexpr std::size_t top_word_min_chars = 3;
// The three repeat settings equal the RepeatOptions defaults: 3 to 6 words, found at least twice.
constexpr std::size_t repeat_min_words = 3;
constexpr std::size_t repeat_max_words = 6;
constexpr std::size_t repeat_min_count = 2;
constexpr std::size_t overuse_min_count = 3;
constexpr double overuse_min_ratio = 3.0;

// Holds finished figures only: of the style issues, echoes and runs just the counts are kept, not
// the findings. The members stand in the order in which write_style_report writes them.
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

// Shortens the list in place: with `top` 15 a list of 20 loses its last 5, a list of 10 is left
// alone, and `top` 0 empties it. The size check keeps the erase from starting past the end.
template <typename Item>
void keep_first(std::vector<Item>& items, std::size_t top) {
  if (items.size() > top) items.erase(items.begin() + static_cast<std::ptrdiff_t>(top), items.end());
}

// Needed because the rhythm analysis returns findings of different rules in one list; an empty
// list gives 0.
std::size_t count_rule(std::span<const analysis::StyleIssue> issues, std::string_view rule) {
  return static_cast<std::size_t>(
      std::count_if(issues.begin(), issues.end(), [&](const analysis::StyleIssue& issue) { return issue.rule == rule; }));
}

StyleReport style_report(std::string text, const ReportOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  const core::lexicon::Lexicon& lexicon = core::lexicon::shared_embedded_lexicon();
  const core::lexicon::PhraseList tics = tic_phrases(options.tics);
  // Taken once, as the divisor of both the style rates and the echo rate, so these figures share
  // one base.
  const std::size_t words = core::parse::total_words(document);

  StyleReport report;
  // The issue lists are a temporary that is gone after this statement; the rates on the next line
  // need only the counts.
  report.style = category_counts(run_style_checks(document, lexicon, tics));
  report.style_per_thousand = category_rates(report.style, words);

  // One word table of the document serves every analysis below that counts
  // or compares words.
  stats::KeptWordIndex kept_index;
  const stats::WordIndex& index = stats::index_words(document, *kept_index);
  // The empty ignore set and the final `false` stand for no ignored words and no names, as in the
  // EchoOptions defaults. Only the number of pairs is used.
  report.echoes =
      analysis::echo_pairs(document, index, lexicon, echo_window, echo_min_length, core::lexicon::WordSet{}, false)
          .size();
  // For example, 12 echoes in 4000 words give 3.
  report.echoes_per_thousand = per_thousand(report.echoes, words);

  analysis::StarterAnalysis starters = analysis::starter_analysis(document, starter_run);
  // One finding stands for one run, so the size of the list is the number of runs. The paragraph
  // starters of the same analysis are not part of the report.
  report.repeated_starter_runs = starters.findings.size();
  report.top_starters = std::move(starters.sentence);

  const analysis::RhythmAnalysis rhythm =
      analysis::sentence_rhythm(document, rhythm_run, rhythm_tolerance, rhythm_long_limit);
  // Monotonous runs and long sentences come from the same findings and are told apart by rule.
  // `rhythm` stays whole, as its sentence lengths are needed further down.
  report.monotonous_runs = count_rule(rhythm.findings, analysis::rule::monotony);
  report.long_sentences = count_rule(rhythm.findings, analysis::rule::long_sentence);

  report.counts = stats::document_counts(document);

  report.diversity = stats::lexical_diversity(index.word_ids, index.words.size(), diversity_window);
  // One call gives both the scores of the document and those of its sections, so the section rows
  // are moved out of the same result.
  stats::ReadabilityOverview readability = stats::readability_overview(document, index);
  report.readability = readability.document;
  report.readability_by_section = std::move(readability.sections);
  report.dialogue = stats::dialogue_ratio(document);
  // The rhythm analysis already holds every sentence's length in text order.
  report.sentence_lengths = stats::length_summary(rhythm.lengths);

  // The limit goes into this call and the next one, so these two lists need no cut at the end.
  report.top_words = stats::top_words(index, lexicon, false, top_word_min_chars, options.top);
  report.top_repeats = analysis::top_repeated_phrases(document, index, lexicon, repeat_min_words, repeat_max_words,
                                                      repeat_min_count, options.top);
  report.overused = analysis::overused_words(index, lexicon, overuse_min_count, overuse_min_ratio);

  // The calls that made these two lists take no limit, so they are cut here, after the analyses
  // are done.
  keep_first(report.top_starters, options.top);
  keep_first(report.overused, options.top);
  return report;
}

using common::napi::Shape;

const Shape counts_shape{"words", "characters", "charactersNoSpaces", "sentences", "paragraphs", "readingMinutes",
                         "speakingMinutes"};
const Shape diversity_shape{"words", "unique", "ttr", "mattr", "window"};
const Shape section_readability_shape{"title", "scores"};
// The 17 keys match the 17 values of write_style_report one for one. A new figure needs a key here
// and a write there at the same position.
const Shape report_shape{"counts", "readability", "readabilityBySection", "diversity", "dialogue",
                         "sentenceLengths", "style", "stylePerThousand", "echoes", "echoesPerThousand",
                         "repeatedStarterRuns", "monotonousRuns", "longSentences", "topWords", "topRepeats",
                         "topStarters", "overused"};

// The five counts go out as 32-bit counts, the two durations as plain numbers because they can
// hold fractions of a minute.
void write_counts(Tape& tape, const stats::DocumentCounts& counts) {
  tape.object(counts_shape);
  tape.count32(counts.words);
  tape.count32(counts.characters);
  tape.count32(counts.characters_no_spaces);
  tape.count32(counts.sentences);
  tape.count32(counts.paragraphs);
  tape.number(counts.reading_minutes);
  tape.number(counts.speaking_minutes);
}

void write_diversity(Tape& tape, const stats::LexicalDiversity& diversity) {
  tape.object(diversity_shape);
  tape.count32(diversity.words);
  tape.count32(diversity.unique);
  tape.number(diversity.ttr);
  tape.number(diversity.mattr);
  tape.count32(diversity.window);
}

// The second value is a whole nested object, which write_readability writes in the same form as
// the scores of the document.
void write_section_readability(Tape& tape, const stats::SectionReadability& row) {
  tape.object(section_readability_shape);
  tape.string(row.title);
  write_readability(tape, row.scores);
}

// The order of the calls decides which value lands under which key; swapping two writes of the
// same kind, such as the two run counts, would mislabel them without any error from the compiler.
void write_style_report(Tape& tape, const StyleReport& report) {
  tape.object(report_shape);
  write_counts(tape, report.counts);
  write_readability(tape, report.readability);
  tape.array_of(report.readability_by_section, write_section_readability);
  write_diversity(tape, report.diversity);
  write_dialogue_ratio(tape, report.dialogue);
  write_length_stats(tape, report.sentence_lengths);
  write_category_counts(tape, report.style);
  write_category_rates(tape, report.style_per_thousand);
  tape.count32(report.echoes);
  tape.number(report.echoes_per_thousand);
  tape.count32(report.repeated_starter_runs);
  tape.count32(report.monotonous_runs);
  tape.count32(report.long_sentences);
  write_counted_words(tape, report.top_words);
  write_counted_words(tape, report.top_repeats);
  write_counted_words(tape, report.top_starters);
  write_overused_words(tape, report.overused);
}

}  // namespace

napi_value report(napi_env env, napi_callback_info info) {
  return style_call(env, info, report_options_from_js, [](napi_env env, std::string text, const ReportOptions& options) {
    Tape tape;
    // The report is a temporary that lives until this statement ends, long enough for the writer,
    // which takes it by reference. By then the parsed document is gone.
    write_style_report(tape, style_report(std::move(text), options));
    return tape.to_js(env);
  });
}

}  // namespace quillmark::node
