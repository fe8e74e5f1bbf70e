#include "quillmark/core/text/syllables.hpp"

#include <string>

#include "common/unicode/unicode.hpp"
#include "quillmark/core/text/word_lists.hpp"

namespace quillmark::core::text {
namespace {

bool ends_with_any(std::string_view word, std::initializer_list<std::string_view> endings) {
  for (std::string_view ending : endings)
    if (word.ends_with(ending)) return true;
  return false;
}

// Drops at most one silent ending ("-es", "-ed", "-e") where it is usually
// not sounded.
std::string_view without_silent_ending(std::string_view letters) {
  if (letters.ends_with("es")) {
    if (ends_with_any(letters, {"ses", "zes", "ces", "ges", "xes", "shes", "ches"})) return letters;
    return letters.substr(0, letters.size() - 2);
  }
  if (letters.ends_with("ed")) {
    if (ends_with_any(letters, {"ted", "ded"})) return letters;
    return letters.substr(0, letters.size() - 2);
  }
  if (letters.ends_with('e')) {
    if (ends_with_any(letters, {"le", "ee"})) return letters;
    return letters.substr(0, letters.size() - 1);
  }
  return letters;
}

bool is_vowel(char letter, bool first) {
  switch (letter) {
    case 'a': case 'e': case 'i': case 'o': case 'u':
      return true;
    case 'y':
      return !first;
    default:
      return false;
  }
}

}  // namespace

std::size_t syllable_count(std::string_view word) {
  const std::string lower = common::unicode::to_lower(word);
  const SyllableOverrides& overrides = syllable_overrides();
  if (const auto found = overrides.find(lower); found != overrides.end()) return found->second;

  std::string letters;
  for (char c : lower)
    if (c >= 'a' && c <= 'z') letters.push_back(c);
  if (letters.size() <= 3) return 1;

  const std::string_view stem = without_silent_ending(letters);
  std::size_t groups = 0;
  bool in_group = false;
  for (std::size_t i = 0; i < stem.size(); ++i) {
    const bool vowel = is_vowel(stem[i], i == 0);
    if (vowel && !in_group) ++groups;
    in_group = vowel;
  }
  return groups == 0 ? 1 : groups;
}

}  // namespace quillmark::core::text
