#include "quillmark/core/analysis/rhythm.hpp"

#include <algorithm>
#include <string>

#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::analysis {

namespace {

// The indices of a sliding window whose lengths are the window's running
// minimum (or maximum, with the other order): each index enters once at the
// back and leaves once, from the front or the back, so a whole scan is linear.
template <class Before>
class RunningExtreme {
 public:
  explicit RunningExtreme(const std::vector<std::size_t>& values) : values_(values) {}

  void push(std::size_t index) {
    while (indices_.size() > head_ && !Before{}(values_[indices_.back()], values_[index])) indices_.pop_back();
    indices_.push_back(index);
  }
  void drop_before(std::size_t index) {
    while (head_ < indices_.size() && indices_[head_] < index) ++head_;
  }
  // The extreme of the window together with `value`.
  std::size_t with(std::size_t value) const {
    if (head_ == indices_.size()) return value;
    return std::min(values_[indices_[head_]], value, Before{});
  }
  // The extreme of the window, which must not be empty.
  std::size_t extreme() const { return values_[indices_[head_]]; }

 private:
  const std::vector<std::size_t>& values_;
  std::vector<std::size_t> indices_;
  std::size_t head_ = 0;
};

void add_monotony_findings(const std::vector<const text::Sentence*>& sentences, const std::vector<std::size_t>& lengths,
                           std::size_t run, std::size_t tolerance, std::vector<StyleIssue>& findings) {
  RunningExtreme<std::less<>> smallest(lengths);
  RunningExtreme<std::greater<>> largest(lengths);
  // The window is sentences [first, end). Whatever window starts at a later
  // sentence reaches at least as far, so `end` never moves back.
  std::size_t end = 0;
  for (std::size_t first = 0; first < lengths.size();) {
    smallest.drop_before(first);
    largest.drop_before(first);
    while (end < lengths.size() && largest.with(lengths[end]) - smallest.with(lengths[end]) <= tolerance) {
      smallest.push(end);
      largest.push(end);
      ++end;
    }
    const std::size_t count = end - first;
    if (count < run) {
      ++first;
      continue;
    }
    findings.push_back({std::to_string(count) + " sentences in a row between " + std::to_string(smallest.extreme()) +
                            " and " + std::to_string(largest.extreme()) + " words",
                        rule::monotony, sentences[first]->start, sentences[end - 1]->end});
    first = end;
  }
}

}  // namespace

RhythmAnalysis sentence_rhythm(const parse::Document& document, std::size_t run, std::size_t tolerance,
                               std::size_t long_limit) {
  RhythmAnalysis rhythm;
  std::vector<const text::Sentence*> sentences;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) {
      sentences.push_back(&sentence);
      rhythm.lengths.push_back(sentence.tokens.size());
    }
  }
  rhythm.summary = stats::length_summary(rhythm.lengths);
  rhythm.variation = rhythm.summary.mean > 0 ? rhythm.summary.stdev / rhythm.summary.mean : 0.0;

  add_monotony_findings(sentences, rhythm.lengths, run, tolerance, rhythm.findings);
  for (std::size_t i = 0; i < sentences.size(); ++i) {
    if (rhythm.lengths[i] > long_limit) {
      rhythm.findings.push_back(
          {std::to_string(rhythm.lengths[i]) + " words", rule::long_sentence, sentences[i]->start, sentences[i]->end});
    }
  }
  std::stable_sort(rhythm.findings.begin(), rhythm.findings.end(), [](const StyleIssue& a, const StyleIssue& b) {
    return a.start != b.start ? a.start < b.start : a.end < b.end;
  });
  return rhythm;
}

}  // namespace quillmark::core::analysis
