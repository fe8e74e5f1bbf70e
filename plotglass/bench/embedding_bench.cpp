// Training a corpus embedding and querying it once, as trainAndFindNearest
// does: 200 generated scene texts of 1,000 words each, whose vocabulary
// reaches the 2,500-word cap (so the randomized range finder runs).
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/substrate/embedding.hpp"

namespace {

using namespace plotglass::substrate::embedding;

// Made-up words of three syllables: never stop words, always longer than two bytes.
std::string made_up_word(std::size_t index) {
  static constexpr std::array<std::string_view, 20> syllables{"ka", "ri", "to", "mu", "se", "la", "vo",
                                                              "ne", "pi", "du", "ga", "fe", "zo", "hi",
                                                              "ru", "ba", "ti", "wo", "sa", "me"};
  std::string word;
  for (int i = 0; i < 3; ++i) {
    word.append(syllables[index % syllables.size()]);
    index /= syllables.size();
  }
  return word;
}

// Words drawn with Zipf-like frequencies from 4,000 made-up words, with
// punctuation so the texts read like prose to the tokenizer.
std::vector<std::string> generated_scenes() {
  constexpr std::size_t word_pool = 4000;
  std::vector<double> weights(word_pool);
  for (std::size_t rank = 0; rank < word_pool; ++rank) weights[rank] = 1.0 / static_cast<double>(rank + 1);
  std::mt19937_64 random(20240601);
  std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
  std::vector<std::string> scenes;
  for (int scene = 0; scene < 200; ++scene) {
    std::string text;
    for (int word = 0; word < 1000; ++word) {
      text.append(made_up_word(pick(random)));
      text.append(word % 12 == 11 ? ". " : " ");
    }
    scenes.push_back(std::move(text));
  }
  return scenes;
}

void BM_TrainAndFindNearest(benchmark::State& state) {
  const std::vector<std::string> scenes = generated_scenes();
  const std::vector<std::string_view> texts(scenes.begin(), scenes.end());
  const EmbeddingConfig config{.dims = 100, .window = 5, .max_vocab = 2500, .min_count = 2};
  const std::string query = made_up_word(10);
  std::size_t vocabulary = 0;
  for (auto _ : state) {
    const CorpusEmbedding model = CorpusEmbedding::train(texts, config);
    auto nearest = model.nearest_words(query, 10);
    benchmark::DoNotOptimize(nearest);
    vocabulary = model.vectors.size();
  }
  state.counters["vocabulary"] = static_cast<double>(vocabulary);
}

BENCHMARK(BM_TrainAndFindNearest)->Unit(benchmark::kMillisecond);

}  // namespace
