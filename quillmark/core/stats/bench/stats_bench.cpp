// The text statistics over a novel.
#include <benchmark/benchmark.h>

#include <span>
#include <string_view>
#include <vector>

#include "quillmark/core/parse/bench/novel_document.hpp"
#include "quillmark/core/stats/counts.hpp"
#include "quillmark/core/stats/dialogue.hpp"
#include "quillmark/core/stats/mattr.hpp"
#include "quillmark/core/stats/readability.hpp"
#include "quillmark/core/stats/top_words.hpp"

namespace {

using namespace quillmark::core;

// Serves the figures that need only the document. The novel is fetched before the loop, so the
// time to build it is not measured.
template <class Figure>
void run(benchmark::State& state, Figure figure) {
  const parse::Document& document = parse::bench::novel_document();
  for (auto _ : state) {
    auto result = figure(document);
    // Marks the result as used, so the optimiser cannot drop the call being timed.
    benchmark::DoNotOptimize(result);
  }
}

// The words are views and own no text, so what they point to must outlive the list. They come in
// document order, paragraph by paragraph.
std::vector<std::string_view> token_words(const parse::Document& document) {
  std::vector<std::string_view> words;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) {
      for (const text::Token& token : sentence.tokens) words.push_back(token.word);
    }
  }
  return words;
}

void document_counts(benchmark::State& state) { run(state, stats::document_counts); }
void readability(benchmark::State& state) { run(state, stats::readability_scores); }
void section_readability(benchmark::State& state) { run(state, stats::section_readability); }
void dialogue_ratio(benchmark::State& state) { run(state, stats::dialogue_ratio); }
void dialogue_by_section(benchmark::State& state) { run(state, stats::dialogue_by_section); }

void lexical_diversity(benchmark::State& state) {
  // Collected before the loop, so that only lexical_diversity is timed.
  const std::vector<std::string_view> words = token_words(parse::bench::novel_document());
  for (auto _ : state) {
    auto result = stats::lexical_diversity(words, 50);
    benchmark::DoNotOptimize(result);
  }
  // Reported beside the time, to relate it to the length of the list.
  state.counters["words"] = static_cast<double>(words.size());
}

void top_words(benchmark::State& state) {
  // Made once, outside the loop, so its cost stays out of the result.
  const lexicon::Lexicon lexicon = lexicon::embedded_lexicon();
  // A span of length 1 over the novel itself: top_words takes a range of documents, and this way
  // none is copied.
  const std::span<const parse::Document> documents(&parse::bench::novel_document(), 1);
  for (auto _ : state) {
    auto result = stats::top_words(documents, lexicon, false, 3);
    benchmark::DoNotOptimize(result);
  }
}

void sentence_lengths(benchmark::State& state) {
  std::vector<std::size_t> lengths;
  for (const parse::Paragraph& paragraph : parse::bench::novel_document().paragraphs) {
    // A length is the number of tokens in a sentence, so a sentence without tokens would add a
    // zero.
    for (const text::Sentence& sentence : paragraph.sentences) lengths.push_back(sentence.tokens.size());
  }
  for (auto _ : state) {
    auto result = stats::length_summary(lengths);
    benchmark::DoNotOptimize(result);
  }
}

// Registration is what makes a function run as a benchmark. The unit changes only how its times
// are printed.
BENCHMARK(document_counts)->Unit(benchmark::kMillisecond);
BENCHMARK(readability)->Unit(benchmark::kMillisecond);
BENCHMARK(section_readability)->Unit(benchmark::kMillisecond);
BENCHMARK(lexical_diversity)->Unit(benchmark::kMillisecond);
BENCHMARK(dialogue_ratio)->Unit(benchmark::kMillisecond);
BENCHMARK(dialogue_by_section)->Unit(benchmark::kMillisecond);
BENCHMARK(top_words)->Unit(benchmark::kMillisecond);
BENCHMARK(sentence_lengths)->Unit(benchmark::kMillisecond);

}  // namespace
