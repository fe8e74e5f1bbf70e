// Each analysis over a whole novel (argument 1) and over the novel four times
// over (argument 4), so that the growth with the text shows; the document and
// the lexicon are built beforehand.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <variant>

#include "quillmark/core/analysis/arc.hpp"
#include "quillmark/core/analysis/dialogue_tags.hpp"
#include "quillmark/core/analysis/overuse.hpp"
#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/analysis/rhythm.hpp"
#include "quillmark/core/analysis/starters.hpp"
#include "quillmark/core/bench/novel_text.hpp"
#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/parse/document.hpp"

namespace {

using namespace quillmark::core;

// The novel repeated `copies` times, parsed as Markdown once per copy count.
const parse::Document* document(std::int64_t copies) {
  // Each copy count is parsed on first request and kept for the rest of the process, so benchmarks
  // asking for the same count share one document.
  static std::map<std::int64_t, std::unique_ptr<parse::Document>> documents;
  auto& slot = documents[copies];
  if (!slot) {
    const std::string& text = bench::novel_text();
    // The slot stays null when there is no text, so a later call tries again instead of returning
    // an empty document.
    if (text.empty()) return nullptr;
    std::string repeated;
    // The blank line after each copy keeps its last paragraph from running into the first
    // paragraph of the next.
    for (std::int64_t i = 0; i < copies; ++i) repeated += text + "\n\n";
    // std::get throws std::bad_variant_access if the parse result holds anything but a Document,
    // and the slot then stays null.
    slot = std::make_unique<parse::Document>(
        std::get<parse::Document>(parse::build_document(std::move(repeated), std::nullopt)));
  }
  return slot.get();
}

const lexicon::Lexicon& shared_lexicon() {
  // Initialised on the first call, which `run` makes before its timed loop.
  static const lexicon::Lexicon lexicon = lexicon::embedded_lexicon();
  return lexicon;
}

// Times `analysis(document, lexicon)` for the copy count given as the benchmark's argument. Both
// inputs are fetched ahead of the loop because fetching may build them, and only the loop is
// timed.
template <class Analysis>
void run(benchmark::State& state, Analysis analysis) {
  const parse::Document* doc = document(state.range(0));
  if (doc == nullptr) {
    state.SkipWithError("corpus/novels/PrideAndPrejudice.txt not found");
    // SkipWithError does not leave the function by itself; without the return, `doc` would be
    // dereferenced as null below.
    return;
  }
  const lexicon::Lexicon& lexicon = shared_lexicon();
  for (auto _ : state) {
    auto result = analysis(*doc, lexicon);
    // Makes the result count as used, so the compiler cannot drop the analysis that produced it.
    benchmark::DoNotOptimize(result);
  }
  // Bytes are iterations times text size, so throughput stays about level between arguments 1 and
  // 4 when an analysis grows linearly with the text, and drops when it grows faster.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * doc->text.size()));
}

void detect_names(benchmark::State& state) {
  run(state, [](const parse::Document& doc, const lexicon::Lexicon&) { return analysis::detect_names(doc); });
}
void echo_pairs(benchmark::State& state) {
  run(state, [](const parse::Document& doc, const lexicon::Lexicon& lexicon) {
    return analysis::echo_pairs(doc, lexicon, 50, 4, {}, false);
  });
}
void repeated_phrases_defaults(benchmark::State& state) {
  run(state, [](const parse::Document& doc, const lexicon::Lexicon& lexicon) {
    return analysis::repeated_phrases(doc, lexicon, 3, 6, 2);
  });
}
void repeated_phrases_any_length(benchmark::State& state) {
  run(state, [](const parse::Document& doc, const lexicon::Lexicon& lexicon) {
    // 4294967295 is the largest 32-bit unsigned value; the call otherwise matches
    // repeated_phrases_defaults, so the two timings differ by this argument alone.
    return analysis::repeated_phrases(doc, lexicon, 3, 4294967295u, 2);
  });
}
void dialogue_attributions(benchmark::State& state) {
  run(state, [](const parse::Document& doc, const lexicon::Lexicon& lexicon) {
    return analysis::dialogue_attributions(doc, lexicon);
  });
}
void sentence_rhythm(benchmark::State& state) {
  run(state, [](const parse::Document& doc, const lexicon::Lexicon&) { return analysis::sentence_rhythm(doc, 4, 3, 40); });
}
void starter_analysis(benchmark::State& state) {
  run(state, [](const parse::Document& doc, const lexicon::Lexicon&) { return analysis::starter_analysis(doc, 3); });
}
void section_arc_rows(benchmark::State& state) {
  run(state, [](const parse::Document& doc, const lexicon::Lexicon& lexicon) {
    return analysis::section_arc_rows(doc, lexicon);
  });
}
void overused_words(benchmark::State& state) {
  run(state, [](const parse::Document& doc, const lexicon::Lexicon& lexicon) {
    // The span views the one document as a sequence of length 1, without copying it.
    return analysis::overused_words(std::span(&doc, 1), lexicon, 3, 3.0);
  });
}

BENCHMARK(detect_names)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(echo_pairs)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(repeated_phrases_defaults)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(repeated_phrases_any_length)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(dialogue_attributions)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(sentence_rhythm)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(starter_analysis)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(section_arc_rows)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(overused_words)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
