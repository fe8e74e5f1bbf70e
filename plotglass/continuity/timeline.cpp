#include "plotglass/continuity/timeline.hpp"

#include <algorithm>
#include <iterator>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"

namespace plotglass::continuity::timeline {

// Month names (May only with a day or year after it, so the verb is no
// date), clock times, weekdays and bare years; the first alternative that
// fits at the leftmost position wins, and a date tail takes the longest form
// it can: day and year, year, day. The white space before a digit is taken
// whole (`\s++`): giving some of it back could only leave white space where
// the digit must stand, and trying so over a long run would cost a step per
// character until the engine's match limit.
const std::string_view temporal_pattern = R"pattern((?ix)
            # Month name (not bare 'May'), with an optional day and/or year.
            # Date tail tried longest-first: day+year, year-only, day-only.
            \b(?:january|february|march|april|june|july|august
                 |september|october|november|december)\b
              (?:\s++\d{1,2}(?:st|nd|rd|th)?,?\s++\d{4}
                |\s++\d{4}
                |\s++\d{1,2}(?:st|nd|rd|th)?)?
            |
            # 'May' only when an explicit day or year follows (avoids the verb).
            \bmay\b
              (?:\s++\d{1,2}(?:st|nd|rd|th)?,?\s++\d{4}
                |\s++\d{4}
                |\s++\d{1,2}(?:st|nd|rd|th)?)
            |
            # Clock time, 12- or 24-hour, e.g. 9:30 / 14:05.
            \b\d{1,2}:\d{2}\b
            |
            # Weekday markers.
            \b(?:monday|tuesday|wednesday|thursday|friday|saturday|sunday)\b
            |
            # A bare four-digit year, e.g. 1847.
            \b\d{4}\b)pattern";

const substrate::regex::Regex& temporal_re() {
  static const substrate::regex::Regex pattern =
      substrate::regex::compile_fixed(temporal_pattern, "temporal-hint regex");
  return pattern;
}

namespace {

// Characters outside ASCII that caseless matching might take for a letter of
// the names: the long s, the Kelvin sign and the dotted and dotless i.
bool may_stand_for_ascii_letter(char32_t c) { return c == 0x017F || c == 0x212A || c == 0x0130 || c == 0x0131; }


// "may" is a date only with White_Space and a digit after it (as the verb
// seldom has).
bool is_followed_by_date_tail(std::string_view text, std::size_t end) {
  const std::size_t digit = common::unicode::skip_white_space(text, end, text.size());
  return digit > end && digit < text.size() &&
         common::unicode::is_decimal_digit(common::utf8::decode(text, digit).code_point);
}

// Every alternative of the pattern begins with a word boundary and a letter
// or a digit, and a name must fill its word: a hint can only begin a word
// that is a month or weekday name, "may" with a date after it, or one, two
// or four digits. A word of ASCII characters is judged here; a word of
// digits of another script, or of letters with one that caseless matching
// might fold to ASCII, is left to the pattern.
bool could_begin_hint(std::string_view text, std::size_t start, std::size_t end) {
  const std::string_view word = text.substr(start, end - start);
  static constexpr std::string_view names[] = {"january",  "february", "march",    "april",     "may",
                                               "june",     "july",     "august",   "september", "october",
                                               "november", "december", "monday",   "tuesday",   "wednesday",
                                               "thursday", "friday",   "saturday", "sunday"};
  constexpr std::size_t longest_name = 9;
  bool ascii = true;
  bool digits = true;
  bool letters = true;
  std::size_t characters = 0;
  std::string lowered;
  for (std::size_t pos = 0; pos < word.size(); ++characters) {
    const auto [c, length] = common::utf8::decode(word, pos);
    pos += length;
    if (c >= 0x80) {
      ascii = false;
      digits = digits && common::unicode::is_decimal_digit(c);
      letters = letters && may_stand_for_ascii_letter(c);
      continue;
    }
    digits = digits && common::ascii::is_digit(c);
    letters = letters && common::ascii::is_letter(c);
    if (lowered.size() <= longest_name)
      lowered.push_back(common::ascii::to_lower(static_cast<char>(c)));
  }
  if (digits) return characters <= 2 || characters == 4;
  if (!letters) return false;
  if (!ascii) return true;
  if (lowered == "may") return is_followed_by_date_tail(text, end);
  return std::ranges::find(names, lowered) != std::end(names);
}

// The next word at or after `pos`: a maximal run of word characters.
std::optional<std::pair<std::size_t, std::size_t>> next_word(std::string_view text, std::size_t pos) {
  const auto is_word_at = [&](std::size_t at, std::size_t& length) {
    const auto decoded = common::utf8::decode(text, at);
    length = decoded.length;
    return substrate::regex::is_word_character(decoded.code_point);
  };
  std::size_t length = 0;
  while (pos < text.size() && !is_word_at(pos, length)) pos += length;
  if (pos >= text.size()) return std::nullopt;
  std::size_t end = pos;
  while (end < text.size() && is_word_at(end, length)) end += length;
  return std::pair{pos, end};
}

}  // namespace

std::optional<std::string> first_time_hint(std::string_view text) {
  // The leftmost match of the pattern, tried only where one can begin.
  const substrate::regex::CheckedText checked(text);
  for (auto word = next_word(text, 0); word; word = next_word(text, word->second)) {
    const auto [start, end] = *word;
    if (!could_begin_hint(text, start, end)) continue;
    const std::optional<substrate::regex::Span> match = temporal_re().match_at(checked, start);
    if (!match) continue;
    std::string hint = common::unicode::collapse_white_space(text.substr(match->start, match->end - match->start));
    if (hint.empty()) return std::nullopt;
    return hint;
  }
  return std::nullopt;
}

std::vector<TimelineEntry> build_timeline(const std::vector<Document>& documents) {
  std::vector<TimelineEntry> entries;
  entries.reserve(documents.size());
  for (const auto& [document_id, text] : documents) {
    TimelineEntry& entry = entries.emplace_back();
    entry.document_id = document_id;
    entry.order = entries.size() - 1;
    entry.time_hint = first_time_hint(text);
  }
  return entries;
}

}  // namespace plotglass::continuity::timeline
