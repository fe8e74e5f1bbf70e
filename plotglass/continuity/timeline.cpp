#include "plotglass/continuity/timeline.hpp"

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

std::optional<std::string> first_time_hint(std::string_view text) {
  const std::optional<substrate::regex::Span> match = temporal_re().find(text);
  if (!match) return std::nullopt;
  std::string hint = common::unicode::collapse_white_space(text.substr(match->start, match->end - match->start));
  if (hint.empty()) return std::nullopt;
  return hint;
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
