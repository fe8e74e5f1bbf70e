/*
 * Parses the input into masked text, sections and breaks, then cuts the masked copy into
 * paragraphs, fills in their sentences and links them to sections. Dialogue comes from the parser
 * when it supplies a list, else from a search for quotation marks. The input text is moved into
 * the Document last, after the steps that read it.
 */
#include "quillmark/core/parse/document.hpp"

#include <utility>

#include "quillmark/core/text/sentence.hpp"

namespace quillmark::core::parse {

std::variant<Document, UnknownFormat> build_document(std::string text, std::optional<std::string_view> format_name) {
  InputFormat format = InputFormat::Markdown;
  if (format_name) {
    const auto known = format_from_name(*format_name);
    if (!known) return UnknownFormat{unknown_format_message(*format_name)};
    format = *known;
  }

  ParsedText parsed = parse_text(text, format);
  std::vector<Paragraph> paragraphs = split_paragraphs(parsed.masked, parsed.breaks);

  for (Paragraph& paragraph : paragraphs)
    paragraph.sentences = text::paragraph_sentences(parsed.masked, paragraph.start, paragraph.end);
  // Dropped before the section and dialogue steps, so neither sees a paragraph without sentences.
  std::erase_if(paragraphs, [](const Paragraph& paragraph) { return paragraph.sentences.empty(); });

  // Both lists are in text order, so one cursor finds each paragraph's section:
  // the last one that starts before it.
  std::size_t sections_before = 0;
  for (Paragraph& paragraph : paragraphs) {
    while (sections_before < parsed.sections.size() && parsed.sections[sections_before].start < paragraph.start)
      ++sections_before;
    if (sections_before > 0) paragraph.section = sections_before - 1;
  }

  // An empty list from the parser still counts as an answer: a screenplay without speech gets no
  // quotation search.
  std::vector<span::Span> dialogue =
      parsed.dialogue ? std::move(*parsed.dialogue) : find_quoted_spans(parsed.masked, paragraphs);
  // Must precede the return, which moves `text` away.
  location::LineIndex line_index = location::build_line_index(text);
  return Document{std::move(text),       std::move(parsed.masked), std::move(parsed.sections),
                  std::move(paragraphs), std::move(dialogue),      std::move(line_index),
                  format};
}

std::size_t total_words(const Document& document) {
  std::size_t words = 0;
  for (const Paragraph& paragraph : document.paragraphs)
    for (const text::Sentence& sentence : paragraph.sentences) words += sentence.tokens.size();
  return words;
}

}  // namespace quillmark::core::parse
