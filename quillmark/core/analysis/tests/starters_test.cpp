/*
 * Checks how sentences and paragraphs are counted by their first word, and how runs of sentences
 * with the same first word are reported. Small view types copy the results into comparable,
 * printable values. The last test feeds starter_counts directly, to pin down its sorting apart
 * from any parsing.
 */
#include "quillmark/core/analysis/starters.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmark/core/analysis/tests/document_fixture.hpp"

namespace quillmark::core::analysis {
namespace {

using testing::covered;
using testing::document_of;

struct CountView {
  std::string word;
  std::size_t count;
  friend bool operator==(const CountView&, const CountView&) = default;
};

std::ostream& operator<<(std::ostream& out, const CountView& c) { return out << c.word << " x" << c.count; }

std::vector<CountView> view(const std::vector<stats::CountedWord>& words) {
  std::vector<CountView> views;
  for (const auto& w : words) views.push_back({w.word, w.count});
  return views;
}

// Checks the rule of each finding on the way, so the callers need to compare only the messages.
std::vector<std::string> messages(const StarterAnalysis& starters) {
  std::vector<std::string> texts;
  for (const StyleIssue& f : starters.findings) {
    EXPECT_EQ(f.rule, rule::repeated_starter);
    texts.push_back(f.message);
  }
  return texts;
}

TEST(StarterAnalysis, RunsOfEqualFirstWords) {
  const parse::Document document = document_of("Then it rained.\n\nthen it stopped. THEN it snowed. It melted.");
  const StarterAnalysis starters = starter_analysis(document, 3);
  // Normalised words, and the run crosses the paragraph end.
  ASSERT_EQ(messages(starters), (std::vector<std::string>{"3 sentences in a row start with \"then\""}));
  // The span runs from the start of the first sentence to the end of the last, taking in the blank
  // line between the paragraphs.
  EXPECT_EQ(covered(document, {starters.findings[0].start, starters.findings[0].end}),
            "Then it rained.\n\nthen it stopped. THEN it snowed.");
  EXPECT_EQ(view(starters.sentence), (std::vector<CountView>{{"then", 3}, {"it", 1}}));
  // Two paragraphs give two counts, whereas the sentence list above counts all four sentences.
  EXPECT_EQ(view(starters.paragraph), (std::vector<CountView>{{"then", 2}}));

  EXPECT_TRUE(starter_analysis(document, 4).findings.empty());
  // A run of 0 behaves like 1: even the single "it" sentence is reported.
  EXPECT_EQ(messages(starter_analysis(document, 0)),
            (std::vector<std::string>{"3 sentences in a row start with \"then\"", "1 sentences in a row start with \"it\""}));
  EXPECT_EQ(messages(starter_analysis(document, 1)), messages(starter_analysis(document, 0)));

  const StarterAnalysis empty = starter_analysis(document_of(""), 3);
  EXPECT_TRUE(empty.sentence.empty() && empty.paragraph.empty() && empty.findings.empty());
}

TEST(StarterCounts, ByCountThenWordInByteOrder) {
  lexicon::FlatStringMap<std::size_t> counts;
  // The first element fixes the pair type, which the braced ones after it take on.
  for (const auto& [word, count] : {std::pair{"we", 2}, {"Zed", 2}, {"apple", 1}, {"éclair", 2}}) {
    counts.try_emplace(word, count);
  }
  // Among the words counted twice, the first bytes decide: Z is 0x5A, w is 0x77 and é begins with
  // 0xC3.
  EXPECT_EQ(view(starter_counts(std::move(counts))),
            (std::vector<CountView>{{"Zed", 2}, {"we", 2}, {"éclair", 2}, {"apple", 1}}));
}

}  // namespace
}  // namespace quillmark::core::analysis
