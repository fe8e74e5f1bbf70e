#include "quillmark/core/text/syllables.hpp"

#include <array>
#include <cstdint>
#include <string>

#include "common/unicode/ascii.hpp"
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

// Bit (letter - 'a') is set for the vowels a e i o u y; y is no vowel as the
// first letter of a word.
constexpr std::uint32_t vowel_bits = [] {
  std::uint32_t bits = 0;
  for (const char vowel : std::string_view("aeiouy")) bits |= std::uint32_t{1} << (vowel - 'a');
  return bits;
}();

bool is_vowel(char letter) { return ((vowel_bits >> (letter - 'a')) & 1) != 0; }

// The groups of consecutive vowels of `letters` (a-z, at least one). Vowels
// and consonants alternate unpredictably, so the count is added up without
// branching on them.
std::size_t vowel_groups(std::string_view letters) {
  bool in_group = is_vowel(letters[0]) && letters[0] != 'y';
  std::size_t groups = in_group ? 1 : 0;
  for (std::size_t i = 1; i < letters.size(); ++i) {
    const bool vowel = is_vowel(letters[i]);
    groups += static_cast<std::size_t>(vowel & !in_group);
    in_group = vowel;
  }
  return groups;
}

// Lowers a short ASCII word into `lower` and copies its letters a-z into
// `letters` in the same pass; false, with nothing of use written, at the
// first non-ASCII byte.
bool lower_ascii_word(std::string_view word, char* lower, char* letters, std::size_t& letter_count) {
  letter_count = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    const char c = word[i];
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    const char lowered = common::ascii::to_lower(c);
    lower[i] = lowered;
    letters[letter_count] = lowered;
    letter_count += static_cast<std::size_t>(common::ascii::is_lower(lowered));
  }
  return true;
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
  // Words are counted once per token of a document: keep the usual short
  // ASCII word off the heap.
  constexpr std::size_t stack_length = 48;
  std::array<char, stack_length> lower_buffer;
  std::array<char, stack_length> letter_buffer;
  std::string lower_heap;
  std::string letter_heap;
  std::string_view lower;
  char* letters = letter_buffer.data();
  std::size_t letter_count = 0;
  if (word.size() <= stack_length && lower_ascii_word(word, lower_buffer.data(), letters, letter_count)) {
    lower = std::string_view(lower_buffer.data(), word.size());
  } else {
    lower_heap = common::unicode::to_lower(word);
    lower = lower_heap;
    letter_heap.resize(lower.size());
    letters = letter_heap.data();
    letter_count = 0;
    for (char c : lower)
      if (common::ascii::is_lower(c)) letters[letter_count++] = c;
  }
  if (override_screen().may_hold(lower)) {
    const SyllableOverrides& overrides = syllable_overrides();
    if (const auto found = overrides.find(lower); found != overrides.end()) return found->second;
  }
  if (letter_count <= 3) return 1;

  const std::size_t groups = vowel_groups(without_silent_ending(std::string_view(letters, letter_count)));
  return groups == 0 ? 1 : groups;
}

}  // namespace quillmark::core::text
