#pragma once
// The benchmark fixture of the style core: the novel as a built Markdown
// document, built once.
#include <variant>

#include "quillmark/core/bench/novel_text.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::parse::bench {

inline const parse::Document& novel_document() {
  static const parse::Document document =
      std::get<parse::Document>(parse::build_document(core::bench::novel_text(), std::string_view("markdown")));
  return document;
}

}  // namespace quillmark::core::parse::bench
