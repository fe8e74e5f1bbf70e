/*
 * Checks paragraph splitting on its own, then whole documents built from Markdown, plain and
 * Fountain input. The helper build yields a Document or throws. Two further helpers cut byte
 * ranges out of the text, so that expectations read as strings instead of offsets.
 */
#include <gtest/gtest.h>

#include <variant>

#include "quillmark/core/parse/document.hpp"

namespace {

using namespace quillmark::core::parse;
using quillmark::core::span::Span;

Document build(std::string text, std::string_view format = "markdown") {
  auto built = build_document(std::move(text), format);
  return std::get<Document>(std::move(built));
}

// The ranges are cut from the original text, not the mask, so inner markup would show.
std::vector<std::string> paragraph_texts(const Document& document) {
  std::vector<std::string> texts;
  for (const Paragraph& paragraph : document.paragraphs)
    texts.push_back(document.text.substr(paragraph.start, paragraph.end - paragraph.start));
  return texts;
}

std::vector<std::string> span_texts(const std::string& text, const std::vector<Span>& spans) {
  std::vector<std::string> texts;
  for (const Span& span : spans) texts.push_back(text.substr(span.start, span.end - span.start));
  return texts;
}

TEST(SplitParagraphs, BlankLinesAndBreaks) {
  // Breaks at 2 and 8: the text of two list items.
  const std::string masked = "  one\n  two\n   more\n\n\t last  \n";
  // No blank line parts the first two lines; the break at 8 does, since it equals the second
  // line's content start.
  const auto paragraphs = split_paragraphs(masked, {2, 8});
  ASSERT_EQ(paragraphs.size(), 3u);
  EXPECT_EQ(paragraphs[0].start, 2u);
  EXPECT_EQ(paragraphs[0].end, 5u);
  EXPECT_EQ(paragraphs[1].start, 8u);
  EXPECT_EQ(paragraphs[1].end, 19u);  // the continuation line stays in the item
  EXPECT_EQ(masked.substr(paragraphs[2].start, paragraphs[2].end - paragraphs[2].start), "last");
  EXPECT_FALSE(paragraphs[0].section.has_value());
}

TEST(BuildDocument, ParagraphsOfMarkdown) {
  const Document document = build(
      "Intro line\ngoes on.\n\n- First item.\n- Second item\n  continues here.\n\n| a | b |\n|---|---|\n\n"
      "```\ncode\n```\n\n# Heading\n\n... !!! ???\n\nLast one.");
  // The table, the fenced code, the heading and the line of bare punctuation yield no paragraph.
  EXPECT_EQ(paragraph_texts(document), (std::vector<std::string>{"Intro line\ngoes on.", "First item.",
                                                                  "Second item\n  continues here.", "Last one."}));
  for (const Paragraph& paragraph : document.paragraphs) EXPECT_FALSE(paragraph.sentences.empty());
}

// Section indexes count from 0 and text before the first heading has none. The blanked "## Two"
// line parts paragraphs although no blank line follows it.
TEST(BuildDocument, ParagraphsBelongToTheLastSectionBeforeThem) {
  const Document document = build("Before.\n\n# One\n\nIn one.\n\nAlso one.\n\n## Two\nIn two.");
  ASSERT_EQ(document.sections.size(), 2u);
  ASSERT_EQ(document.paragraphs.size(), 4u);
  EXPECT_FALSE(document.paragraphs[0].section.has_value());
  EXPECT_EQ(document.paragraphs[1].section, 0u);
  EXPECT_EQ(document.paragraphs[2].section, 0u);
  EXPECT_EQ(document.paragraphs[3].section, 1u);
}

TEST(BuildDocument, EmptyInput) {
  for (const char* format : {"markdown", "plain", "fountain"}) {
    const Document document = build("", format);
    EXPECT_TRUE(document.sections.empty());
    EXPECT_TRUE(document.paragraphs.empty());
    EXPECT_TRUE(document.dialogue_spans.empty());
    // Even an empty text has one line, starting at 0.
    EXPECT_EQ(document.line_index.line_starts, std::vector<std::size_t>{0});
    EXPECT_EQ(total_words(document), 0u);
  }
}

TEST(BuildDocument, KeepsTextMaskAndFormat) {
  const Document document = build("# Title\nSome *bold* words here.\n", "markdown");
  EXPECT_EQ(document.text, "# Title\nSome *bold* words here.\n");
  EXPECT_EQ(document.masked, "       \nSome  bold  words here.\n");
  EXPECT_EQ(document.format, InputFormat::Markdown);
  // The final line feed opens a line at 32, the text's length. The heading's word is not among the
  // 4 counted below.
  EXPECT_EQ(document.line_index.line_starts, (std::vector<std::size_t>{0, 8, 32}));
  EXPECT_EQ(total_words(document), 4u);
}

// In the second case the quote at byte 2 opens and the one at 4 closes, giving [3, 4); the one at
// 8 opens again and, unclosed, runs to the paragraph's end as [9, 10). An empty pair gives no span
// because its start equals its end.
TEST(QuotedSpans, MarksAndTheirPairs) {
  const struct {
    std::string paragraph;
    std::vector<std::string> spans;
  } cases[] = {
      {"He said \u201Chello\u201D and \u201Cbye\u201D.", {"hello", "bye"}},
      {"a \"b\" c \"d", {"b", "d"}},
      {"\u00ABBonjour\u00BB, dit-il.", {"Bonjour"}},
      {"\u201Cone \u201Ctwo\u201D three", {"two"}},          // an opening mark restarts the span
      {"stray\u201D and \u00BB marks \"x\"", {"x"}},        // closing marks with nothing open
      {"empty \"\" quotes and \u201C\u201D", {}},
      {"mixed \u201Copen \"close", {"open "}},              // a straight quote closes a curly span
      {"it's 'single' quotes", {}},
      {"ends open \u201Cstill talking", {"still talking"}},
  };
  for (const auto& c : cases) {
    const Document document = build(c.paragraph, "plain");
    EXPECT_EQ(span_texts(document.text, document.dialogue_spans), c.spans) << c.paragraph;
  }
}

// The unclosed quote stops with its paragraph, so the first mark of the next one opens a span
// instead of closing one.
TEST(QuotedSpans, NeverCrossAParagraph) {
  const Document document = build("\"Unclosed words run on.\n\nNext paragraph \"here\" is fine.");
  EXPECT_EQ(span_texts(document.text, document.dialogue_spans),
            (std::vector<std::string>{"Unclosed words run on.", "here"}));
}

// Read from the raw text, the quote in the code span and the one in the comment would pair up and
// add a span.
TEST(QuotedSpans, BlankedMarksDoNotCount) {
  const Document document = build("Use `\"` and <!-- \" --> then \"real\" quotes.");
  EXPECT_EQ(span_texts(document.text, document.dialogue_spans), std::vector<std::string>{"real"});
}

// The quoted "no" stands in action and gives no span, since here the parser's dialogue lines are
// used instead of quotation marks.
TEST(BuildDocument, FountainDialogueComesFromTheParser) {
  const Document document =
      build("\nJOHN\n(quietly)\nHello there.\n(beat)\nGo on.\n\nShe says \"no\" and leaves.", "fountain");
  EXPECT_EQ(span_texts(document.text, document.dialogue_spans),
            (std::vector<std::string>{"Hello there.", "Go on."}));
  // The blanked parenthetical between the two lines parts their paragraphs.
  EXPECT_EQ(paragraph_texts(document),
            (std::vector<std::string>{"Hello there.", "Go on.", "She says \"no\" and leaves."}));
}

}  // namespace
