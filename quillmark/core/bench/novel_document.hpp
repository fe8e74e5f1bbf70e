#pragma once
// The benchmark fixture of the style core: a whole novel (about 690 KB) as a
// built Markdown document, read once.
#include <fstream>
#include <sstream>
#include <string>
#include <variant>

#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::bench {

inline const std::string& novel_text() {
  static const std::string text = [] {
    std::ifstream in(PROJECT_SOURCE_DIR "/corpus/novels/PrideAndPrejudice.txt", std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }();
  return text;
}

inline const parse::Document& novel_document() {
  static const parse::Document document =
      std::get<parse::Document>(parse::build_document(novel_text(), std::string_view("markdown")));
  return document;
}

}  // namespace quillmark::core::bench
