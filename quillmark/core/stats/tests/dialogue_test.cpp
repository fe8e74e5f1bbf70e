/*
 * Checks how dialogue_ratio divides tokens between dialogue and narration, and how
 * dialogue_by_section does so per section run. Some tests let the parser find the quoted spans,
 * while others overwrite dialogue_spans to place the edges exactly. A corpus test recounts real
 * texts with a plainer search and expects the same split.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/dialogue.hpp"

namespace {

using namespace quillmark::core::stats;
using quillmark::core::parse::Document;

Document document_of(std::string text, std::string_view format = "markdown") {
  return std::get<Document>(quillmark::core::parse::build_document(std::move(text), format));
}

// Inside quotes, curly or straight, are hello, there and bye; the other five words are narration,
// hence 3/8.
TEST(DialogueRatio, WordsInsideQuotedSpans) {
  const DialogueRatio ratio = dialogue_ratio(document_of("He said \u201chello there\u201d and \"bye\" then left."));
  EXPECT_EQ(ratio.dialogue_words, 3u);
  EXPECT_EQ(ratio.narration_words, 5u);
  EXPECT_DOUBLE_EQ(ratio.ratio, 3.0 / 8.0);
}

// A token counts as dialogue only when it lies wholly inside one span. Ends are exclusive: "world"
// covers 6 to 11 and fits a span ending at 11, while "Hello" starts at 0, before the span's 3.
TEST(DialogueRatio, TokenStraddlingASpanEdgeIsNarration) {
  Document document = document_of("Hello world again", "plain");
  document.dialogue_spans = {{3, 11}};  // from inside "Hello" to the end of "world"
  const DialogueRatio ratio = dialogue_ratio(document);
  EXPECT_EQ(ratio.dialogue_words, 1u);
  EXPECT_EQ(ratio.narration_words, 2u);
}

TEST(DialogueRatio, SeveralSpansAreSearched) {
  Document document = document_of("one two three four five six", "plain");
  // The last span opens on the blank before "six" (24 to 27), which still lies inside; "five" (19
  // to 23) merely touches it.
  document.dialogue_spans = {{0, 3}, {8, 13}, {14, 18}, {23, 27}};
  EXPECT_EQ(dialogue_ratio(document).dialogue_words, 4u);  // one, three, four, six
}

TEST(DialogueRatio, AgreesWithASearchOfEverySpanOnTheCorpus) {
  for (const char* folder : {"/corpus/novels", "/corpus/fountain"}) {
    for (const auto& entry : std::filesystem::directory_iterator(std::string(PROJECT_SOURCE_DIR) + folder)) {
      // Binary mode keeps line endings as they are on disk on every platform.
      std::ifstream file(entry.path(), std::ios::binary);
      std::ostringstream text;
      text << file.rdbuf();
      // Each file is parsed as both formats, whichever folder it comes from.
      for (const char* format : {"markdown", "fountain"}) {
        const Document document = document_of(text.str(), format);
        const auto& spans = document.dialogue_spans;
        std::size_t inside = 0;
        std::size_t tokens = 0;
        for (const auto& paragraph : document.paragraphs) {
          for (const auto& sentence : paragraph.sentences) {
            for (const auto& token : sentence.tokens) {
              ++tokens;
              // Skips the spans that end before the token starts, which cannot hold it; this needs
              // the spans ordered by their ends. The remaining spans are then all tried, without
              // assuming that the first one decides.
              inside += std::any_of(std::lower_bound(spans.begin(), spans.end(), token.start,
                                                     [](const auto& span, std::size_t at) { return span.end < at; }),
                                    spans.end(), [&](const auto& span) {
                                      return span.start <= token.start && token.end <= span.end;
                                    }) ? 1 : 0;
            }
          }
        }
        const DialogueRatio ratio = dialogue_ratio(document);
        EXPECT_EQ(ratio.dialogue_words, inside) << entry.path() << " " << format;
        EXPECT_EQ(ratio.narration_words, tokens - inside) << entry.path() << " " << format;
      }
    }
  }
}

TEST(DialogueRatio, NoWordsIsZero) {
  // Punctuation alone gives no tokens, so the ratio must be 0 rather than the result of 0/0.
  const DialogueRatio ratio = dialogue_ratio(document_of("\"...\""));
  EXPECT_EQ(ratio.dialogue_words + ratio.narration_words, 0u);
  EXPECT_EQ(ratio.ratio, 0.0);
}

// "Quiet" has a heading but no paragraph and so gets no row, which puts "Still" at index 2. Text
// before the first heading is reported as "(untitled)".
TEST(DialogueBySection, OneRowPerRun) {
  const std::vector<SectionDialogue> rows =
      dialogue_by_section(document_of("Opening line.\n\n# Talk\n\n\"Hi there,\" she said.\n\n# Quiet\n\n# Still\n\nNo talk."));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].section, "(untitled)");
  EXPECT_EQ(rows[0].ratio.narration_words, 2u);
  EXPECT_EQ(rows[0].ratio.ratio, 0.0);
  EXPECT_EQ(rows[1].section, "Talk");
  EXPECT_EQ(rows[1].ratio.dialogue_words, 2u);
  EXPECT_EQ(rows[1].ratio.narration_words, 2u);
  EXPECT_DOUBLE_EQ(rows[1].ratio.ratio, 0.5);
  EXPECT_EQ(rows[2].section, "Still");
  EXPECT_TRUE(dialogue_by_section(document_of("")).empty());
}

}  // namespace
