/*
 * Strips a possessive ending, then applies the first plural rule that matches, so the specific
 * endings must be tested before the plain "s".
 */
#include "quillmark/core/text/lemma.hpp"

namespace quillmark::core::text {

std::string lemmatize(std::string_view word) {
  if (word.ends_with("'s")) word.remove_suffix(2);
  std::string lemma(word);
  // Measured after the possessive is gone: "gas" stays whole.
  if (lemma.size() < 4) return lemma;
  if (word.ends_with("ies")) {
    lemma.replace(lemma.size() - 3, 3, "y");
  } else if (word.ends_with("sses")) {
    lemma.resize(lemma.size() - 2);
  } else if (word.ends_with("ches") || word.ends_with("shes") || word.ends_with("xes")) {
    lemma.resize(lemma.size() - 2);
  } else if (word.ends_with('s') && !word.ends_with("ss") && !word.ends_with("us") && !word.ends_with("is")) {
    lemma.pop_back();
  }
  return lemma;
}

}  // namespace quillmark::core::text
