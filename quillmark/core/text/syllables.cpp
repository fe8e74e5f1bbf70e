#include "quillmark/core/text/syllables.hpp"

#include <array>
#include <string>

#include "common/unicode/unicode.hpp"
#include "quillmark/core/text/word_lists.hpp"
#include "quillmark/core/text/word_screen.hpp"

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

bool is_ascii(std::string_view word) {
  for (char c : word)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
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

// Built once from the fixed override list: most words skip the override lookup.
const WordScreen& override_screen() {
  static const WordScreen screen = [] {
    WordScreen words;
    for (const auto& [word, count] : syllable_overrides()) words.add(word);
    return words;
  }();
  return screen;
}

}  // namespace

std::size_t syllable_count(std::string_view word) {
  // Words are counted once or twice per token of a document: keep the usual
  // short ASCII word off the heap.
  constexpr std::size_t stack_length = 48;
  std::array<char, stack_length> lower_buffer;
  std::string lower_heap;
  std::string_view lower;
  if (word.size() <= stack_length && is_ascii(word)) {
    for (std::size_t i = 0; i < word.size(); ++i) {
      const char c = word[i];
      lower_buffer[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c + ('a' - 'A')) : c;
    }
    lower = std::string_view(lower_buffer.data(), word.size());
  } else {
    lower_heap = common::unicode::to_lower(word);
    lower = lower_heap;
  }
  if (override_screen().may_hold(lower)) {
    const SyllableOverrides& overrides = syllable_overrides();
    if (const auto found = overrides.find(lower); found != overrides.end()) return found->second;
  }

  std::array<char, stack_length> letter_buffer;
  std::string letter_heap;
  char* letters = letter_buffer.data();
  if (lower.size() > stack_length) {
    letter_heap.resize(lower.size());
    letters = letter_heap.data();
  }
  std::size_t letter_count = 0;
  for (char c : lower)
    if (c >= 'a' && c <= 'z') letters[letter_count++] = c;
  if (letter_count <= 3) return 1;

  const std::string_view stem = without_silent_ending(std::string_view(letters, letter_count));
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
