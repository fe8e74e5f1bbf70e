#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "quillmark/core/text/sentence.hpp"

namespace {

using quillmark::core::text::paragraph_sentences;

std::string read_novel() {
  std::ifstream file(PROJECT_SOURCE_DIR "/corpus/novels/PrideAndPrejudice.txt", std::ios::binary);
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

// Paragraph ranges at blank lines, as the document model cuts plain text.
std::vector<std::pair<std::size_t, std::size_t>> paragraphs_of(const std::string& text) {
  std::vector<std::pair<std::size_t, std::size_t>> paragraphs;
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t blank = text.find("\n\n", pos);
    if (blank == std::string::npos) blank = text.size();
    if (blank > pos) paragraphs.emplace_back(pos, blank);
    pos = blank + 2;
  }
  return paragraphs;
}

// The novel as a modern manuscript would type it: curly quotes and
// apostrophes, so that few sentences are pure ASCII.
std::string with_curly_quotes(const std::string& text) {
  std::string out;
  bool open = true;
  for (char c : text) {
    if (c == '"') {
      out += open ? "\u201C" : "\u201D";
      open = !open;
    } else if (c == '\'') {
      out += "\u2019";
    } else {
      out += c;
    }
  }
  return out;
}

void run_paragraph_sentences(benchmark::State& state, const std::string& text) {
  const auto paragraphs = paragraphs_of(text);
  std::size_t tokens = 0;
  for (auto _ : state) {
    tokens = 0;
    for (const auto& [start, end] : paragraphs)
      for (const auto& sentence : paragraph_sentences(text, start, end)) tokens += sentence.tokens.size();
    benchmark::DoNotOptimize(tokens);
  }
  state.counters["paragraphs"] = static_cast<double>(paragraphs.size());
  state.counters["tokens"] = static_cast<double>(tokens);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_ParagraphSentencesNovel(benchmark::State& state) { run_paragraph_sentences(state, read_novel()); }
BENCHMARK(BM_ParagraphSentencesNovel)->Unit(benchmark::kMillisecond);

void BM_ParagraphSentencesNovelCurlyQuotes(benchmark::State& state) {
  run_paragraph_sentences(state, with_curly_quotes(read_novel()));
}
BENCHMARK(BM_ParagraphSentencesNovelCurlyQuotes)->Unit(benchmark::kMillisecond);

// Long runs that a careless scanner rescans: extenders after a letter and a
// mid-word mark, joiners between pictographs, regional indicators, letters
// and full stops without spaces, abbreviations one after another.
std::vector<std::string> long_runs(std::size_t count) {
  const auto repeat = [count](std::string_view prefix, std::string_view unit) {
    std::string text(prefix);
    for (std::size_t i = 0; i < count; ++i) text += unit;
    return text;
  };
  return {repeat("a.", "\u0301"), repeat("", "\U0001F469\u200D"), repeat("", "\U0001F1E6"),
          repeat("", "a."),       repeat("", "Mr. "),               repeat("", "e\u0301.")};
}

void BM_ParagraphSentencesLongRuns(benchmark::State& state) {
  const std::size_t count = static_cast<std::size_t>(state.range(0));
  const std::vector<std::string> texts = long_runs(count);
  for (auto _ : state)
    for (const std::string& text : texts) benchmark::DoNotOptimize(paragraph_sentences(text, 0, text.size()));
  state.SetComplexityN(static_cast<int64_t>(count));
}
BENCHMARK(BM_ParagraphSentencesLongRuns)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
