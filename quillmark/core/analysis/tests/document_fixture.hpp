#pragma once
// Documents and lexicons for the analysis tests.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::analysis::testing {

inline parse::Document document_of(std::string text, std::string_view format = "plain") {
  auto built = parse::build_document(std::move(text), format);
  if (auto* failure = std::get_if<parse::UnknownFormat>(&built)) throw std::invalid_argument(failure->message);
  return std::get<parse::Document>(std::move(built));
}

// The embedded lexicon, built once for the whole test run.
inline const lexicon::Lexicon& shared_lexicon() {
  static const lexicon::Lexicon lexicon = lexicon::embedded_lexicon();
  return lexicon;
}

// The text a span covers.
inline std::string_view covered(const parse::Document& document, span::Span span) {
  return std::string_view(document.text).substr(span.start, span.end - span.start);
}

}  // namespace quillmark::core::analysis::testing
