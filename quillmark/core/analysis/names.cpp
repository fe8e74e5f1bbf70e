#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/analysis/word_index.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::analysis {

NameSet detect_names(const parse::Document& document) {
  KeptWordIndex kept;
  const WordIndex& index = index_words(document, *kept);
  const std::vector<bool> is_name = proper_name_flags(index, document.text);
  NameSet names;
  for (std::size_t id = 0; id < is_name.size(); ++id) {
    if (is_name[id]) names.insert(index.words[id]);
  }
  return names;
}

}  // namespace quillmark::core::analysis
