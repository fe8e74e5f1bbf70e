// Each style check, and all seven together as a style call runs them, over a
// novel.
#include <benchmark/benchmark.h>

#include "quillmark/core/analysis/passive.hpp"
#include "quillmark/core/analysis/style_checks.hpp"
#include "quillmark/core/parse/bench/novel_document.hpp"

namespace {

using namespace quillmark::core;
using analysis::StyleIssue;

const lexicon::Lexicon& bench_lexicon() { return lexicon::shared_embedded_lexicon(); }

// Two tics a writer might list.
const lexicon::PhraseList& bench_tics() {
  // The phrases are added on the first call only; later calls return the same list, so repeated
  // iterations do not pay for building it again.
  static const lexicon::PhraseList tics = [] {
    lexicon::PhraseList list;
    lexicon::add_phrase_text(list, "you know");
    lexicon::add_phrase_text(list, "at once");
    return list;
  }();
  return tics;
}

// Calls `check(document, lexicon)` once per iteration, with both inputs fetched before the loop so
// that building them is not timed. A check must return something convertible to a vector of
// StyleIssue, which lets plain functions and lambdas share this loop.
template <class Check>
void run_check(benchmark::State& state, Check check) {
  const parse::Document& document = parse::bench::novel_document();
  const lexicon::Lexicon& lexicon = bench_lexicon();
  std::size_t found = 0;
  for (auto _ : state) {
    std::vector<StyleIssue> issues = check(document, lexicon);
    // Overwritten rather than added up, so the counter reports the issues of one pass: ten
    // iterations that find 300 each report 300.
    found = issues.size();
    benchmark::DoNotOptimize(issues);
  }
  state.counters["issues"] = static_cast<double>(found);
}

void adverbs(benchmark::State& state) { run_check(state, analysis::adverb_issues); }
void filter_words(benchmark::State& state) {
  // phrase_issues takes a phrase list and a rule instead of the lexicon, so a lambda adapts it to
  // the two arguments run_check passes.
  run_check(state, [](const auto& d, const auto& l) { return analysis::phrase_issues(d, l.filter_words, analysis::rule::filter); });
}
void hedges(benchmark::State& state) {
  run_check(state, [](const auto& d, const auto& l) { return analysis::phrase_issues(d, l.hedges, analysis::rule::hedge); });
}
void cliches(benchmark::State& state) {
  run_check(state, [](const auto& d, const auto& l) { return analysis::phrase_issues(d, l.cliches, analysis::rule::cliche); });
}
void tics(benchmark::State& state) {
  // The phrases come from bench_tics(), so the lexicon argument goes unused.
  run_check(state, [](const auto& d, const auto& l) { return analysis::phrase_issues(d, bench_tics(), analysis::rule::tic); });
}
void passives(benchmark::State& state) { run_check(state, analysis::passive_issues); }
void nominalizations(benchmark::State& state) { run_check(state, analysis::nominal_issues); }

// Issues end up grouped by check, not sorted by position in the text. The time includes joining
// the seven results, and the issue counter is the sum of those of the single benchmarks.
void all_seven(benchmark::State& state) {
  run_check(state, [](const parse::Document& d, const lexicon::Lexicon& l) {
    std::vector<StyleIssue> issues = analysis::adverb_issues(d, l);
    auto append = [&](std::vector<StyleIssue> part) {
      // `part` is a by-value parameter that ends with the call, so its issues can be moved out
      // without anyone reading them afterwards.
      issues.insert(issues.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    };
    append(analysis::phrase_issues(d, l.filter_words, analysis::rule::filter));
    append(analysis::phrase_issues(d, l.hedges, analysis::rule::hedge));
    append(analysis::phrase_issues(d, l.cliches, analysis::rule::cliche));
    append(analysis::phrase_issues(d, bench_tics(), analysis::rule::tic));
    append(analysis::passive_issues(d, l));
    append(analysis::nominal_issues(d, l));
    return issues;
  });
}

// These take no Arg, since every run uses the same document; Unit changes how times are shown, not
// how long a benchmark runs.
BENCHMARK(adverbs)->Unit(benchmark::kMillisecond);
BENCHMARK(filter_words)->Unit(benchmark::kMillisecond);
BENCHMARK(hedges)->Unit(benchmark::kMillisecond);
BENCHMARK(cliches)->Unit(benchmark::kMillisecond);
BENCHMARK(tics)->Unit(benchmark::kMillisecond);
BENCHMARK(passives)->Unit(benchmark::kMillisecond);
BENCHMARK(nominalizations)->Unit(benchmark::kMillisecond);
BENCHMARK(all_seven)->Unit(benchmark::kMillisecond);

}  // namespace
