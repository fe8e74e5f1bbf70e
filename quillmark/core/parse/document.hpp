#pragma once
// The located document model every style analysis reads: the input text, its
// masked copy (markup blanked, same byte length, line feeds kept), sections,
// paragraphs with sentences and tokens, dialogue spans and the line index.
// Every offset is a byte offset valid in the text and in the masked copy.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "quillmark/core/parse/format.hpp"
#include "quillmark/core/parse/location.hpp"
#include "quillmark/core/parse/parse.hpp"
#include "quillmark/core/span.hpp"
#include "quillmark/core/text/token.hpp"

namespace quillmark::core::parse {

struct Paragraph {
  std::optional<std::size_t> section;     // index into Document::sections
  std::vector<text::Sentence> sentences;  // text order; never empty in a Document
  std::size_t start = 0;                  // trimmed of White_Space at both ends
  std::size_t end = 0;
};

struct Document {
  std::string text;                          // the input as given
  std::string masked;                        // markup blanked
  std::vector<Section> sections;             // text order
  std::vector<Paragraph> paragraphs;         // text order
  std::vector<span::Span> dialogue_spans;    // ascending, pairwise disjoint
  location::LineIndex line_index;            // of `text`
  InputFormat format = InputFormat::Markdown;
};

// The error of build_document: a format name that is none of the three.
struct UnknownFormat {
  std::string message;
};

// Parses `text` in `format` ("plain", "markdown" or "fountain"; absent means
// Markdown) into a Document. An unknown format is the only failure.
std::variant<Document, UnknownFormat> build_document(std::string text, std::optional<std::string_view> format);

// The paragraph ranges of the masked text: runs of non-blank lines, with a new
// paragraph at every line whose leading blanks hold a break offset (`breaks`
// ascending, as the parser gives them). The
// paragraphs have no section and no sentences yet.
std::vector<Paragraph> split_paragraphs(std::string_view masked, const std::vector<std::size_t>& breaks);

// The quoted stretches of each paragraph, without their quotation marks:
// "..." as well as the curly and angle pairs; an unclosed quotation runs to
// the paragraph's end.
std::vector<span::Span> find_quoted_spans(std::string_view masked, const std::vector<Paragraph>& paragraphs);

// The number of tokens over all sentences of all paragraphs.
std::size_t total_words(const Document& document);

}  // namespace quillmark::core::parse
