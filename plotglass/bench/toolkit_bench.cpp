// Throughput of the text toolkit over 1 MB of generated English prose: words
// drawn from a novel, strung into sentences and paragraphs with the
// punctuation, abbreviations and numbers that real manuscripts hold.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "common/unicode/ascii.hpp"
#include "plotglass/substrate/lexicon.hpp"
#include "plotglass/substrate/sentences.hpp"
#include "plotglass/substrate/text.hpp"
#include "plotglass/substrate/wordfreq.hpp"

namespace {

namespace text = plotglass::substrate::text;
namespace sentences = plotglass::substrate::sentences;
namespace wordfreq = plotglass::substrate::wordfreq;
using plotglass::substrate::lexicon::WordMatcher;

// 1,048,576 bytes. This is a lower bound, because generation stops only after a whole sentence.
constexpr std::size_t text_size = 1 << 20;

// A fixed linear congruential sequence keeps the text the same on every run.
struct Sequence {
  std::uint64_t state = 0x2545F4914F6CDD1Dull;
  // Returns a value from 0 to bound - 1, so `bound` must not be zero. A test such as below(12) ==
  // 0 therefore holds about once in twelve calls.
  std::size_t below(std::size_t bound) {
    // The unsigned product wraps modulo 2^64, which serves as the modulus of the sequence.
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    // The low bits of such a sequence repeat after short periods, so 33 are dropped and the top 31
    // used.
    return static_cast<std::size_t>((state >> 33) % bound);
  }
};

// Keeps up to the first 60,000 tokens with their repeats, so a uniform draw from the list favours
// the novel's frequent words.
std::vector<std::string> vocabulary() {
  std::ifstream file(PROJECT_SOURCE_DIR "/corpus/novels/PrideAndPrejudice.txt");
  // The extra parentheses around the first argument keep this from being parsed as a function
  // declaration.
  const std::string novel((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::vector<std::string> tokens = text::tokenize_words(novel);
  return std::vector<std::string>(tokens.begin(), tokens.begin() + std::min<std::size_t>(tokens.size(), 60000));
}

// The text is built on the first call and shared by reference from then on, so every benchmark
// that uses it measures the same bytes. Callers fetch it before their timing loop, which keeps
// generation out of the results.
const std::string& english_text() {
  static const std::string generated = [] {
    const std::vector<std::string> words = vocabulary();
    // The plain full stop is listed three times to make it the likeliest ending, at 3 in 8.
    const char* const endings[] = {".", ".", ".", "!", "?", "...", "\u2026", "?!"};
    const char* const asides[] = {"Mr.", "Mrs.", "Dr.", "e.g.", "3.50", "caf\u00E9", "na\u00EFve", "\"Yes,\""};
    Sequence sequence;
    std::string out;
    // The slack leaves room for the last sentence to run past the target.
    out.reserve(text_size + 256);
    while (out.size() < text_size) {
      // 5 to 24 words per sentence.
      const std::size_t length = 5 + sequence.below(20);
      for (std::size_t i = 0; i < length; ++i) {
        std::string word = words[sequence.below(words.size())];
        // `word` is a copy, so capitalising it leaves the vocabulary unchanged for later draws.
        if (i == 0) word[0] = common::ascii::to_upper(word[0]);
        // Runs after the capitalising step, so an aside such as "e.g." can open a sentence in
        // lower case.
        if (sequence.below(12) == 0) word = asides[sequence.below(std::size(asides))];
        out += word;
        // Separators go only between words; the ending must follow the last word directly.
        if (i + 1 < length) out += sequence.below(8) == 0 ? ", " : " ";
      }
      out += endings[sequence.below(std::size(endings))];
      out += sequence.below(6) == 0 ? "\n\n" : " ";
    }
    return out;
  }();
  return generated;
}

void BM_TokenizeWords(benchmark::State& state) {
  const std::string& input = english_text();
  // DoNotOptimize keeps the compiler from discarding a result that nothing else reads.
  for (auto _ : state) benchmark::DoNotOptimize(text::tokenize_words(input));
  // The total over all iterations, from which the library works out bytes per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void BM_SentenceSpans(benchmark::State& state) {
  const std::string& input = english_text();
  for (auto _ : state) benchmark::DoNotOptimize(sentences::sentence_spans(input));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void BM_SplitSentencesOwned(benchmark::State& state) {
  const std::string& input = english_text();
  for (auto _ : state) benchmark::DoNotOptimize(sentences::sentence_strings(input));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void BM_CountSentences(benchmark::State& state) {
  const std::string& input = english_text();
  for (auto _ : state) benchmark::DoNotOptimize(sentences::count_terminator_runs(input));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

void BM_CountSyllables(benchmark::State& state) {
  const std::string& input = english_text();
  // Tokenizing happens outside the loop, so only syllable counting is timed. The byte rate still
  // refers to the whole input, spaces and punctuation included.
  const std::vector<std::string> tokens = text::tokenize_words(input);
  for (auto _ : state) {
    std::size_t total = 0;
    for (const std::string& token : tokens) total += text::count_syllables(token);
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["words"] = static_cast<double>(tokens.size());
}

// 500 distinct words of the text, spread over its vocabulary.
std::vector<std::string> five_hundred_patterns() {
  const std::vector<std::string> words = vocabulary();
  // The set removes repeats and sorts, so even steps through it spread the patterns over the
  // alphabet.
  const std::set<std::string> distinct(words.begin(), words.end());
  const std::vector<std::string> sorted(distinct.begin(), distinct.end());
  std::vector<std::string> patterns;
  // With 6,000 distinct words the indices are 0, 12, 24 and so on up to 5,988. As i stays below
  // 500, the index stays below the size; fewer than 500 distinct words would give repeated
  // patterns.
  for (std::size_t i = 0; patterns.size() < 500; ++i) patterns.push_back(sorted[(i * sorted.size()) / 500]);
  return patterns;
}

void BM_WordMatcherWholeWords(benchmark::State& state) {
  const std::string& input = english_text();
  const WordMatcher matcher(five_hundred_patterns());
  std::size_t whole = 0;
  for (auto _ : state) {
    // Reset on each pass, so the "matches" counter reports one pass and not a sum that grows with
    // the iteration count.
    whole = 0;
    matcher.for_each_occurrence(input, [&](const auto& match) {
      whole += plotglass::substrate::lexicon::is_whole_word(input, match.start, match.end);
    });
    benchmark::DoNotOptimize(whole);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
  state.counters["matches"] = static_cast<double>(whole);
}

void BM_WordMatcherIsMatchPerSentence(benchmark::State& state) {
  const std::string& input = english_text();
  const WordMatcher matcher(five_hundred_patterns());
  // Split before timing, so the loop measures one is_match call per sentence and no splitting.
  const std::vector<std::string_view> sentences = plotglass::substrate::sentences::sentence_views(input);
  for (auto _ : state) {
    std::size_t hits = 0;
    for (const std::string_view sentence : sentences) hits += matcher.is_match(sentence);
    benchmark::DoNotOptimize(hits);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * input.size()));
}

// 1,000 misspellings the table lacks: words of the text with one letter
// doubled, dropped or swapped with its neighbour.
std::vector<std::string> unknown_words() {
  const std::vector<std::string> words = vocabulary();
  Sequence sequence;
  std::vector<std::string> unknown;
  while (unknown.size() < 1000) {
    std::string word = words[sequence.below(words.size())];
    if (word.size() < 4) continue;
    // From 1 to size - 2, so the first letter stays in place and word[at + 1] exists. A
    // four-letter word gives 1 or 2.
    const std::size_t at = 1 + sequence.below(word.size() - 2);
    // For "word" with at = 1, the three cases give "woord", "wrd" and "wrod".
    switch (sequence.below(3)) {
      case 0: word.insert(at, 1, word[at]); break;
      case 1: word.erase(at, 1); break;
      default: std::swap(word[at], word[at + 1]); break;
    }
    // An edit can yield another real word, or change nothing when two equal letters are swapped,
    // as in "book" at 1. Results with a non-zero frequency are dropped and the loop draws again.
    if (wordfreq::zipf_frequency(word) == 0.0f) unknown.push_back(word);
  }
  return unknown;
}

void BM_SpellingSuggestionsForThousandUnknownWords(benchmark::State& state) {
  const std::vector<std::string> unknown = unknown_words();
  for (auto _ : state) {
    std::size_t suggested = 0;
    for (const std::string& word : unknown) suggested += wordfreq::spelling_suggestions(word, 3).size();
    benchmark::DoNotOptimize(suggested);
  }
  // Counts words instead of bytes, so the rate reads as unknown words handled per second.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * unknown.size()));
}

}  // namespace

// The unit affects only how times are printed; the byte and item rates stay per second.
BENCHMARK(BM_TokenizeWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SentenceSpans)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SplitSentencesOwned)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountSentences)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountSyllables)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordMatcherWholeWords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WordMatcherIsMatchPerSentence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpellingSuggestionsForThousandUnknownWords)->Unit(benchmark::kMillisecond);
