/*
 * Counts the words that open sentences and paragraphs and finds runs of sentences opening with the
 * same word. One walk over the document fills two maps and a flat list of sentence pointers; a
 * second pass over that list cuts it into runs, so a run can cross a paragraph end. The pointers
 * refer into the document and are dropped on return, while the findings keep copied text and byte
 * offsets.
 */
#include "quillmark/core/analysis/starters.hpp"

#include <algorithm>
#include <string>

#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::analysis {

namespace {

void count_word(lexicon::FlatStringMap<std::size_t>& counts, const std::string& word) {
  // A new word enters with 0 and becomes 1 here; a word already present keeps its count and gains
  // one.
  ++*counts.try_emplace(word, 0).first;
}

void add_run_finding(const std::vector<const text::Sentence*>& sentences, std::size_t first, std::size_t end,
                     std::size_t run, std::vector<StyleIssue>& findings) {
  const std::size_t count = end - first;
  if (count < run) return;
  findings.push_back({std::to_string(count) + " sentences in a row start with \"" + sentences[first]->tokens.front().word + "\"",
                      rule::repeated_starter, sentences[first]->start, sentences[end - 1]->end});
}

}  // namespace

std::vector<stats::CountedWord> starter_counts(lexicon::FlatStringMap<std::size_t> counts) {
  std::vector<stats::CountedWord> words;
  words.reserve(counts.size());
  counts.for_each([&](std::string_view word, std::size_t count) { words.push_back({std::string(word), count}); });
  std::sort(words.begin(), words.end(), [](const stats::CountedWord& a, const stats::CountedWord& b) {
    return a.count != b.count ? a.count > b.count : a.word < b.word;
  });
  return words;
}

StarterAnalysis starter_analysis(const parse::Document& document, std::size_t run) {
  lexicon::FlatStringMap<std::size_t> paragraph_starters;
  lexicon::FlatStringMap<std::size_t> sentence_starters;
  std::vector<const text::Sentence*> sentences;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    // front() is unchecked here and below, so each paragraph must hold a sentence and each
    // sentence a token.
    count_word(paragraph_starters, paragraph.sentences.front().tokens.front().word);
    for (const text::Sentence& sentence : paragraph.sentences) {
      count_word(sentence_starters, sentence.tokens.front().word);
      sentences.push_back(&sentence);
    }
  }

  StarterAnalysis starters;
  std::size_t first = 0;
  // The loop goes one past the last sentence so that the final run is closed too. With openers he,
  // he, she and run = 2, i = 2 reports [0, 2) and i = 3 closes [2, 3), which is too short.
  for (std::size_t i = 1; i <= sentences.size(); ++i) {
    if (i < sentences.size() && sentences[i]->tokens.front().word == sentences[first]->tokens.front().word) continue;
    add_run_finding(sentences, first, i, run, starters.findings);
    first = i;
  }
  starters.sentence = starter_counts(std::move(sentence_starters));
  starters.paragraph = starter_counts(std::move(paragraph_starters));
  return starters;
}

}  // namespace quillmark::core::analysis
