#pragma once
// The text the style core's benchmarks run over: a whole novel (about 690 KB),
// read once; empty when the corpus file is missing.
#include <fstream>
#include <sstream>
#include <string>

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

}  // namespace quillmark::core::bench
