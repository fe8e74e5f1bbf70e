// Building the lexicon (done once per analysis call) and matching a phrase
// list over a novel.
#include <benchmark/benchmark.h>

#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/lexicon/phrase_match.hpp"
#include "quillmark/core/parse/bench/novel_document.hpp"

namespace {

using namespace quillmark::core;

// The frequency baseline is parsed once per process, so later rounds time only its copy, along
// with parsing the other lists and destroying the lexicon.
void embedded_lexicon(benchmark::State& state) {
  for (auto _ : state) {
    lexicon::Lexicon built = lexicon::embedded_lexicon();
    benchmark::DoNotOptimize(built);
  }
}
BENCHMARK(embedded_lexicon)->Unit(benchmark::kMicrosecond);

void match_filter_words(benchmark::State& state) {
  const parse::Document& document = parse::bench::novel_document();
  // The document and lexicon are prepared before the loop, which leaves their cost out of the
  // timing.
  const lexicon::Lexicon lexicon = lexicon::embedded_lexicon();
  for (auto _ : state) {
    auto matches = lexicon::match_phrases(lexicon.filter_words, document);
    benchmark::DoNotOptimize(matches);
  }
}
BENCHMARK(match_filter_words)->Unit(benchmark::kMillisecond);

}  // namespace
