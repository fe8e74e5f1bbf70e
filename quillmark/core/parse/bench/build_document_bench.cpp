// build_document over a whole novel (about 690 KB) in each input format, and
// over one pathological Markdown line.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <variant>

#include "quillmark/core/parse/document.hpp"

namespace {

const std::string& novel() {
  static const std::string text = [] {
    std::ifstream in(PROJECT_SOURCE_DIR "/corpus/novels/PrideAndPrejudice.txt", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }();
  return text;
}

void build_novel(benchmark::State& state, const char* format) {
  const std::string& text = novel();
  if (text.empty()) {
    state.SkipWithError("corpus/novels/PrideAndPrejudice.txt not found");
    return;
  }
  for (auto _ : state) {
    auto built = quillmark::core::parse::build_document(text, std::string_view(format));
    benchmark::DoNotOptimize(built);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// One line of about 1 MB full of link, image and tag openers that never close:
// each search must not rescan the rest of the line.
void build_unclosed_openers(benchmark::State& state) {
  std::string line;
  while (line.size() < (1u << 20)) line += "[a <b ![c](d ";
  for (auto _ : state) {
    auto built = quillmark::core::parse::build_document(line, std::string_view("markdown"));
    benchmark::DoNotOptimize(built);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * line.size()));
}

BENCHMARK_CAPTURE(build_novel, markdown, "markdown")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(build_novel, plain, "plain")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(build_novel, fountain, "fountain")->Unit(benchmark::kMillisecond);
BENCHMARK(build_unclosed_openers)->Unit(benchmark::kMillisecond);

}  // namespace
