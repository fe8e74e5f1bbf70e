/*
 * Collects the words flagged as proper names in the document's word index into a set for lookup by
 * text.
 */
#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/word_index.hpp"

namespace quillmark::core::analysis {

NameSet detect_names(const parse::Document& document) {
  stats::KeptWordIndex kept;
  const stats::WordIndex& index = stats::index_words(document, *kept);
  const std::vector<bool> is_name = stats::proper_name_flags(index, document.text);
  NameSet names;
  // Flags and words share the word number as their index.
  for (std::size_t id = 0; id < is_name.size(); ++id) {
    if (is_name[id]) names.insert(index.words[id]);
  }
  return names;
}

}  // namespace quillmark::core::analysis
