#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/readability.hpp"
#include "quillmark/core/stats/word_index.hpp"

namespace {

using namespace quillmark::core::stats;
using quillmark::core::stats::index_words;
using quillmark::core::stats::WordIndex;
using quillmark::core::parse::Document;

Document document_of(std::string text, std::string_view format = "plain") {
  return std::get<Document>(quillmark::core::parse::build_document(std::move(text), format));
}

TEST(ReadabilityFromCounts, FiveFormulasOnFixedCounts) {
  const Readability scores = readability_from_counts({.words = 100, .sentences = 5, .syllables = 150, .letters = 450,
                                                      .complex_words = 10});
  EXPECT_NEAR(scores.flesch_reading_ease, 59.635, 1e-9);
  EXPECT_NEAR(scores.flesch_kincaid_grade, 9.91, 1e-9);
  EXPECT_NEAR(scores.gunning_fog, 12.0, 1e-9);
  EXPECT_NEAR(scores.coleman_liau, 9.18, 1e-9);
  EXPECT_NEAR(scores.automated_readability, 9.765, 1e-9);
  EXPECT_EQ(scores.words, 100u);
  EXPECT_EQ(scores.sentences, 5u);
}

TEST(ReadabilityFromCounts, BitExactInThePrintedOrderOfOperations) {
  // Reference values evaluated independently in that order; a regrouped
  // formula (206.835 - 1.015 * W / S - ...) differs in the last bits.
  const Readability scores = readability_from_counts({.words = 137, .sentences = 9, .syllables = 201, .letters = 611,
                                                      .complex_words = 17});
  EXPECT_EQ(scores.flesch_reading_ease, 67.26327656123277);
  EXPECT_EQ(scores.flesch_kincaid_grade, 7.659075425790757);
  EXPECT_EQ(scores.gunning_fog, 11.052392538523925);
  EXPECT_EQ(scores.coleman_liau, 8.479416058394158);
  EXPECT_EQ(scores.automated_readability, 7.187023519870234);
}

TEST(ReadabilityFromCounts, ZeroWithoutWordsOrSentences) {
  for (const ReadabilityCounts counts : {ReadabilityCounts{.words = 5, .sentences = 0, .syllables = 7, .letters = 20},
                                         ReadabilityCounts{.words = 0, .sentences = 2}}) {
    const Readability scores = readability_from_counts(counts);
    EXPECT_EQ(scores.flesch_reading_ease, 0.0);
    EXPECT_EQ(scores.flesch_kincaid_grade, 0.0);
    EXPECT_EQ(scores.gunning_fog, 0.0);
    EXPECT_EQ(scores.coleman_liau, 0.0);
    EXPECT_EQ(scores.automated_readability, 0.0);
    EXPECT_EQ(scores.words, 0u);
    EXPECT_EQ(scores.sentences, 0u);
  }
}

TEST(ReadabilityScores, ComplexWordsAreLowerCaseUnhyphenatedAndLong) {
  // Three words in one sentence: the fog index is (3 + 100 C / 3) x 0.4.
  const struct {
    std::string text;
    std::size_t complex_words;
  } cases[] = {
      {"It is beautiful.", 1},
      {"It is Beautiful.", 0},  // capitalised
      {"It is well-educated.", 0},
      {"Beautiful, it is.", 0},  // sentence-initial
      {"It is \u00d1apolitano.", 0},  // Unicode upper case
  };
  for (const auto& c : cases) {
    const Readability scores = readability_scores(document_of(c.text));
    EXPECT_DOUBLE_EQ(scores.gunning_fog, (3.0 + (static_cast<double>(c.complex_words) * 100) / 3.0) * 0.4) << c.text;
  }
}

TEST(ReadabilityScores, LettersCountDigitsInsideTokensOnly) {
  // "1984" is no token.
  const Readability scores = readability_scores(document_of("It has 3rd place in 1984."));
  EXPECT_EQ(scores.words, 5u);
  EXPECT_EQ(scores.sentences, 1u);
  // it has 3rd place in: 2 + 3 + 3 + 5 + 2 letters.
  EXPECT_DOUBLE_EQ(scores.automated_readability, (((15.0 / 5.0) * 4.71) + ((5.0 / 1.0) * 0.5)) - 21.43);
}

TEST(ReadabilityScores, SyllablesReadTheInputText) {
  // The override of "every" (3) applies to the written word.
  const Readability scores = readability_scores(document_of("Every cat sat."));
  EXPECT_DOUBLE_EQ(scores.flesch_kincaid_grade, ((0.39 * 3.0) + (11.8 * (5.0 / 3.0))) - 15.59);
}

TEST(SectionReadability, OneRowPerRunOfParagraphs) {
  const Document document = document_of("Before any heading.\n\n# One\n\n# Two\n\nFirst here.\n\nSecond here. And more.\n\n# Two\n\nAgain.", "markdown");
  const std::vector<SectionReadability> rows = section_readability(document);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].title, "(untitled)");
  EXPECT_EQ(rows[0].scores.words, 3u);
  EXPECT_EQ(rows[1].title, "Two");  // "One" has no paragraph
  EXPECT_EQ(rows[1].scores.words, 6u);
  EXPECT_EQ(rows[1].scores.sentences, 3u);
  EXPECT_EQ(rows[2].title, "Two");  // an equal title is a separate row
  EXPECT_EQ(rows[2].scores.words, 1u);
  EXPECT_TRUE(section_readability(document_of("")).empty());
}

TEST(ReadabilityOverview, AgreesBitForBitWithTheWholeDocumentFigures) {
  // The novels with their chapter lines made headings, so that each has many
  // section runs.
  std::vector<Document> documents;
  documents.push_back(document_of(""));
  for (const auto& entry : std::filesystem::directory_iterator(std::string(PROJECT_SOURCE_DIR) + "/corpus/novels")) {
    std::ifstream file(entry.path(), std::ios::binary);
    std::ostringstream read;
    read << file.rdbuf();
    std::string text = read.str();
    for (const std::string_view heading : {"\nCHAPTER", "\nChapter "}) {
      for (std::size_t at = text.find(heading); at != std::string::npos; at = text.find(heading, at + 3))
        text.insert(at + 1, "# ");
    }
    documents.push_back(document_of(std::move(text), "markdown"));
  }
  std::size_t runs = 0;
  WordIndex table;  // reused from document to document
  for (const Document& document : documents) {
    const ReadabilityOverview overview = readability_overview(document);
    EXPECT_EQ(overview.document, readability_scores(document));
    EXPECT_EQ(overview.sections, section_readability(document));
    const ReadabilityOverview from_table = readability_overview(document, index_words(document, table));
    EXPECT_EQ(from_table.document, overview.document);
    EXPECT_EQ(from_table.sections, overview.sections);
    runs += overview.sections.size();
  }
  EXPECT_GT(runs, 100u);
}

TEST(ReadabilityOverview, FromTheWordTableReadsEachTokenAsWritten) {
  // Each pair normalises to one word of the table whose figures differ by
  // form: a hyphen that is not "-" makes a complex word, capitals make none,
  // and the Kelvin sign is one letter in three bytes. Either form may come
  // first.
  for (const std::string text : {
           "An extra-ordinary day. An extra\u2010ordinary day. An Extraordinary extraordinary day.",
           "An extra\u2010ordinary day. An extra-ordinary day. Extraordinary extraordinary.",
           "The \u212Aingdom fell. The kingdom fell. The KINGDOM stood.",
       }) {
    const Document document = document_of(text);
    WordIndex table;
    const ReadabilityOverview from_table = readability_overview(document, index_words(document, table));
    EXPECT_EQ(from_table.document, readability_scores(document)) << text;
    EXPECT_EQ(from_table.sections, section_readability(document)) << text;
  }
}

}  // namespace
