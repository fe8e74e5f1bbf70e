/*
 * Checks sentence_rhythm against hand-worked cases and against a slow scan that is easy to verify
 * by eye. Sentence lengths are turned into text, parsed into a document and analysed, and each
 * finding's byte offsets are mapped back to sentence numbers so that expectations read in
 * sentences. The random test then compares the monotony findings with plain_monotony, using the
 * same start and message format on both sides.
 */
#include "quillmark/core/analysis/rhythm.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "quillmark/core/analysis/tests/document_fixture.hpp"

namespace quillmark::core::analysis {
namespace {

using testing::document_of;

// One sentence per length, each made of that many words.
std::string text_of_lengths(const std::vector<std::size_t>& lengths) {
  // {2, 3} gives "Word word. Word word word. ", so the sentence numbers in a finding match the
  // positions in lengths.
  std::string text;
  for (const std::size_t length : lengths) {
    for (std::size_t w = 0; w < length; ++w) text += w ? " word" : "Word";
    text += ". ";
  }
  return text;
}

struct FindingView {
  // The rule is a view while the message is a copy: the analysis result dies when findings_of
  // returns, so the rule must point at storage that outlives it.
  std::string_view rule;
  std::string message;
  std::size_t first_sentence;
  std::size_t last_sentence;
  friend bool operator==(const FindingView&, const FindingView&) = default;
};

std::ostream& operator<<(std::ostream& out, const FindingView& f) {
  return out << f.rule << " '" << f.message << "' " << f.first_sentence << "-" << f.last_sentence;
}

// The findings with their spans given as sentence numbers.
std::vector<FindingView> findings_of(const std::vector<std::size_t>& lengths, std::size_t run, std::size_t tolerance,
                                     std::size_t long_limit) {
  const parse::Document document = document_of(text_of_lengths(lengths));
  std::vector<const text::Sentence*> sentences;
  for (const auto& paragraph : document.paragraphs) {
    for (const auto& sentence : paragraph.sentences) sentences.push_back(&sentence);
  }
  // Finds the sentence whose start, or end if asked, is exactly the offset. A finding that cuts
  // into a sentence is reported as a failure, and the 0 returned then just lets the test go on.
  const auto sentence_at = [&](std::size_t offset, bool end) {
    for (std::size_t i = 0; i < sentences.size(); ++i) {
      if ((end ? sentences[i]->end : sentences[i]->start) == offset) return i;
    }
    ADD_FAILURE() << "no sentence boundary at " << offset;
    return std::size_t{0};
  };
  const RhythmAnalysis rhythm = sentence_rhythm(document, run, tolerance, long_limit);
  // The expected sentence numbers mean something only if the parser splits the text into the
  // intended sentences, so this is checked on each call.
  EXPECT_EQ(rhythm.lengths, lengths);
  std::vector<FindingView> views;
  for (const StyleIssue& f : rhythm.findings) {
    views.push_back({f.rule, f.message, sentence_at(f.start, false), sentence_at(f.end, true)});
  }
  return views;
}

TEST(SentenceRhythm, MonotonousRunsAndLongSentences) {
  // 33 - 30 equals the tolerance of 3, so the limit is inclusive. 10 and 12 are close enough too,
  // but two sentences fall short of the run of 4.
  EXPECT_EQ(findings_of({10, 12, 30, 31, 32, 33}, 4, 3, 40),
            (std::vector<FindingView>{{rule::monotony, "4 sentences in a row between 30 and 33 words", 2, 5}}));
  // One run over all five, never two overlapping ones.
  EXPECT_EQ(findings_of({8, 9, 8, 9, 8}, 4, 3, 40),
            (std::vector<FindingView>{{rule::monotony, "5 sentences in a row between 8 and 9 words", 0, 4}}));
  // Long means strictly above the limit: 40 passes and 41 is reported.
  EXPECT_EQ(findings_of({40, 41, 5}, 4, 3, 40), (std::vector<FindingView>{{rule::long_sentence, "41 words", 1, 1}}));
  // A run of 0 qualifies every window; equal spans keep monotony first.
  EXPECT_EQ(findings_of({2, 9}, 0, 0, 1), (std::vector<FindingView>{{rule::monotony, "1 sentences in a row between 2 and 2 words", 0, 0},
                                                                     {rule::long_sentence, "2 words", 0, 0},
                                                                     {rule::monotony, "1 sentences in a row between 9 and 9 words", 1, 1},
                                                                     {rule::long_sentence, "9 words", 1, 1}}));
  // The largest numbers JS can send end the scan at once.
  EXPECT_EQ(findings_of({3, 50, 7}, 4294967295u, 4294967295u, 4294967295u), (std::vector<FindingView>{}));
  // With the tolerance this large, the gap of 47 words still fits, and the run of 3 is met exactly
  // by the whole text.
  EXPECT_EQ(findings_of({3, 50, 7}, 3, 4294967295u, 4294967295u),
            (std::vector<FindingView>{{rule::monotony, "3 sentences in a row between 3 and 50 words", 0, 2}}));
}

TEST(SentenceRhythm, SummaryAndVariation) {
  const RhythmAnalysis rhythm = sentence_rhythm(document_of(text_of_lengths({2, 4, 6})), 4, 3, 40);
  EXPECT_EQ(rhythm.summary.count, 3u);
  EXPECT_DOUBLE_EQ(rhythm.summary.mean, 4.0);
  EXPECT_DOUBLE_EQ(rhythm.variation, rhythm.summary.stdev / 4.0);

  // With no sentences the mean is no usable divisor, so the variation has to come out as 0 and not
  // as NaN.
  const RhythmAnalysis empty = sentence_rhythm(document_of(""), 4, 3, 40);
  EXPECT_TRUE(empty.lengths.empty());
  EXPECT_EQ(empty.summary.count, 0u);
  EXPECT_EQ(empty.variation, 0.0);
  EXPECT_TRUE(empty.findings.empty());
}

// The monotony scan written out plainly: from each start, extend as far as
// the lengths allow, measuring every window afresh.
std::vector<std::string> plain_monotony(const std::vector<std::size_t>& lengths, std::size_t run, std::size_t tolerance) {
  std::vector<std::string> messages;
  // The window is d up to but excluding k. It holds at least sentence d, so a run of 0 acts like a
  // run of 1 and the scan still moves forward.
  for (std::size_t d = 0; d < lengths.size();) {
    std::size_t k = d + 1;
    while (k < lengths.size()) {
      std::size_t low = lengths[d], high = lengths[d];
      for (std::size_t i = d; i <= k; ++i) low = std::min(low, lengths[i]), high = std::max(high, lengths[i]);
      if (high - low > tolerance) break;
      ++k;
    }
    // A short window moves the start by one sentence, as a longer run may begin inside it. For
    // {10, 12, 30, 31, 32, 33} with run 4 and tolerance 3, starts 0 and 1 fail and start 2 reaches
    // k = 6.
    if (k - d < run) {
      ++d;
      continue;
    }
    const auto [low, high] = std::minmax_element(lengths.begin() + d, lengths.begin() + k);
    messages.push_back(std::to_string(d) + ": " + std::to_string(k - d) + " sentences in a row between " +
                       std::to_string(*low) + " and " + std::to_string(*high) + " words");
    // Going on from k keeps reported runs from sharing a sentence.
    d = k;
  }
  return messages;
}

TEST(SentenceRhythm, MonotonyAgreesWithThePlainScan) {
  // The fixed seed gives the same 300 cases on each run, so a failure can be repeated.
  std::mt19937 random(11);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::size_t> lengths(1 + random() % 25);
    // Lengths of 1 to 9 against tolerances of 0 to 4 make both joined and broken runs common.
    for (std::size_t& length : lengths) length = 1 + random() % 9;
    const std::size_t run = random() % 6;
    const std::size_t tolerance = random() % 5;
    std::vector<std::string> fast;
    // The limit is far above 9 words, which keeps long-sentence findings out of the comparison.
    for (const FindingView& f : findings_of(lengths, run, tolerance, 4294967295u)) {
      fast.push_back(std::to_string(f.first_sentence) + ": " + f.message);
    }
    ASSERT_EQ(fast, plain_monotony(lengths, run, tolerance)) << "run " << run << " tolerance " << tolerance;
  }
}

}  // namespace
}  // namespace quillmark::core::analysis
