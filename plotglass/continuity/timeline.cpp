#include "plotglass/continuity/timeline.hpp"

#include <algorithm>
#include <iterator>

#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"

namespace plotglass::continuity::timeline {

// Month names (May only with a day or year after it, so the verb is no
// date), clock times, weekdays and bare years; the first alternative that
// fits at the leftmost position wins, and a date tail takes the longest form
// it can: day and year, year, day.
const std::string_view temporal_pattern = R"pattern((?ix)
            # Month name (not bare 'May'), with an optional day and/or year.
            # Date tail tried longest-first: day+year, year-only, day-only.
            \b(?:january|february|march|april|june|july|august
                 |september|october|november|december)\b
              (?:\s+\d{1,2}(?:st|nd|rd|th)?,?\s+\d{4}
                |\s+\d{4}
                |\s+\d{1,2}(?:st|nd|rd|th)?)?
            |
            # 'May' only when an explicit day or year follows (avoids the verb).
            \bmay\b
              (?:\s+\d{1,2}(?:st|nd|rd|th)?,?\s+\d{4}
                |\s+\d{4}
                |\s+\d{1,2}(?:st|nd|rd|th)?)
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

bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }

// Every alternative of the pattern begins with a word boundary and a letter
// or a digit, and a name must fill its word: a hint can only begin a word
// that is a month or weekday name, "may", or one, two or four digits. For a
// word of ASCII characters that is decided here; a word with any other
// character (a caseless match, a digit of another script) is left to the
// pattern.
bool could_begin_hint(std::string_view word) {
  static constexpr std::string_view names[] = {"january",  "february", "march",    "april",     "may",
                                               "june",     "july",     "august",   "september", "october",
                                               "november", "december", "monday",   "tuesday",   "wednesday",
                                               "thursday", "friday",   "saturday", "sunday"};
  if (word.size() > 9) return std::ranges::any_of(word, [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
  char lowered[9];
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto byte = static_cast<unsigned char>(word[i]);
    if (byte >= 0x80) return true;
    lowered[i] = static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte);
  }
  const std::string_view lower(lowered, word.size());
  if (std::ranges::all_of(lower, is_ascii_digit)) return lower.size() <= 2 || lower.size() == 4;
  return std::ranges::find(names, lower) != std::end(names);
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
    if (!could_begin_hint(text.substr(start, end - start))) continue;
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
