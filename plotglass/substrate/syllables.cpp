// Syllable counting: a table of common words, then vowel groups with a few
// English spelling adjustments.
#include <charconv>
#include <string>

#include "common/unicode/ascii.hpp"
#include "common/unicode/white_space.hpp"
#include "embedded/syllable_override_list.hpp"
#include "plotglass/substrate/text.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::substrate::text {
namespace {

// The ASCII letters of the word after trimming and full lower-casing.
std::string ascii_letters(std::string_view word) {
  const std::string_view trimmed = common::unicode::trim_white_space(word);
  bool ascii = true;
  for (const char c : trimmed) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  // Lower-casing can turn a non-ASCII character into an ASCII letter (the
  // Kelvin sign gives "k"), so only an ASCII word takes the short way.
  const std::string lowered = ascii ? std::string() : common::unicode::to_lower(trimmed);
  const std::string_view source = ascii ? trimmed : std::string_view(lowered);
  std::string letters;
  letters.reserve(source.size());
  for (char c : source) {
    if (ascii) c = common::ascii::to_lower(c);
    if (common::ascii::is_lower(c)) letters.push_back(c);
  }
  return letters;
}

bool is_vowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

long spelling_adjustment(std::string_view letters) {
  const auto has = [&](std::string_view part) { return letters.find(part) != std::string_view::npos; };
  long adjustment = 0;
  if (has("ia") && !has("tia") && !has("ial")) ++adjustment;
  if (has("eous")) ++adjustment;
  if (has("ious") && !has("tious")) ++adjustment;
  if (letters.size() >= 4) {
    for (const std::string_view ending : {"ake", "ine", "ore", "ure", "ise"}) {
      if (letters.ends_with(ending)) --adjustment;
    }
  }
  return adjustment;
}

long vowel_groups(std::string_view letters) {
  const bool silent_final_e = letters.size() >= 3 && letters.back() == 'e' && !letters.ends_with("le");
  const std::string_view scanned = silent_final_e ? letters.substr(0, letters.size() - 1) : letters;
  long groups = 0;
  bool previous_vowel = false;
  for (std::size_t i = 0; i < scanned.size(); ++i) {
    // y is a vowel only after the first letter.
    const bool vowel = is_vowel(scanned[i]) || (i > 0 && scanned[i] == 'y');
    if (vowel && !previous_vowel) ++groups;
    previous_vowel = vowel;
  }
  return groups;
}

}  // namespace

const std::unordered_map<std::string_view, std::uint32_t>& common_overrides() {
  static const std::unordered_map<std::string_view, std::uint32_t> overrides = [] {
    std::unordered_map<std::string_view, std::uint32_t> map;
    for (const std::string_view line : word_list::lines(embedded::syllable_override_list())) {
      const auto [word, count] = word_list::fields(line);
      std::uint32_t value = 0;
      std::from_chars(count.data(), count.data() + count.size(), value);
      map.insert_or_assign(word, value);
    }
    return map;
  }();
  return overrides;
}

std::size_t count_syllables(std::string_view word) {
  const std::string letters = ascii_letters(word);
  if (letters.empty()) return 0;
  const auto& overrides = common_overrides();
  if (const auto found = overrides.find(letters); found != overrides.end()) return found->second;
  const long sum = vowel_groups(letters) + spelling_adjustment(letters);
  return sum >= 1 ? static_cast<std::size_t>(sum) : 1;
}

}  // namespace plotglass::substrate::text
