/*
 * Turns list texts into lookup tables. Both loaders pass their text through for_each_entry, which
 * does the line splitting, trimming and comment skipping, and each supplies a callback that stores
 * one entry. The accessors run the loaders over the embedded texts once and hand out references to
 * the result.
 */
#include "quillmark/core/text/word_lists.hpp"

#include <charconv>
#include <functional>

#include "embedded/abbreviation_list.hpp"
#include "embedded/syllable_override_list.hpp"
#include "quillmark/core/text/white_space.hpp"

namespace quillmark::core::text {
namespace {

// Calls `entry` with every trimmed line that is neither blank nor a comment.
void for_each_entry(std::string_view list, const std::function<void(std::string_view)>& entry) {
  while (!list.empty()) {
    const std::size_t line_feed = list.find('\n');
    const std::string_view line = trim_white_space(list.substr(0, line_feed));
    // Without the npos case, line_feed + 1 would wrap to 0 on a last line with no line feed and
    // the loop would never end.
    list.remove_prefix(line_feed == std::string_view::npos ? list.size() : line_feed + 1);
    if (!line.empty() && line.front() != '#') entry(line);
  }
}

// An unsigned decimal number, optionally after a "+", with nothing else.
bool read_count(std::string_view text, std::size_t& count) {
  // from_chars itself refuses a plus sign.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  // The end check rejects "3x", which parses as 3 with x left over; a number too large fails
  // through error.
  return error == std::errc() && rest == text.data() + text.size();
}

}  // namespace

AbbreviationSet load_abbreviations(std::string_view list) {
  AbbreviationSet set;
  for_each_entry(list, [&](std::string_view line) { set.emplace(line); });
  return set;
}

SyllableOverrides load_syllable_overrides(std::string_view list) {
  SyllableOverrides overrides;
  for_each_entry(list, [&](std::string_view line) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string_view::npos) return;
    std::size_t count = 0;
    if (!read_count(trim_white_space(line.substr(tab + 1)), count)) return;
    overrides.insert_or_assign(std::string(line.substr(0, tab)), count);
  });
  return overrides;
}

const AbbreviationSet& abbreviation_set() {
  static const AbbreviationSet set = load_abbreviations(embedded::abbreviation_list());
  return set;
}

const SyllableOverrides& syllable_overrides() {
  static const SyllableOverrides overrides = load_syllable_overrides(embedded::syllable_override_list());
  return overrides;
}

}  // namespace quillmark::core::text
