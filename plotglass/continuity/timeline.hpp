#pragma once
// One timeline entry per document: its place in the given order and the first
// explicit time expression of its text (a date, a month, a clock time, a
// weekday or a four-digit year).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "plotglass/substrate/regex.hpp"

namespace plotglass::continuity::timeline {

struct TimelineEntry {
  std::string document_id;
  std::size_t order = 0;
  std::optional<std::string> time_hint;
  // Left for the writer to fill in; never set by the analysis.
  std::optional<std::string> chronology_key;
  std::optional<std::string> lane;
  std::optional<std::string> label;
  std::optional<std::string> notes;
};

// A document as (identifier, text).
using Document = std::pair<std::string, std::string>;

// The verbose, case-insensitive pattern of a time expression, as compiled.
extern const std::string_view temporal_pattern;

// The compiled pattern, built once per process.
// Public for its unit tests only.
const substrate::regex::Regex& temporal_re();

// The leftmost time expression of the text with its White_Space runs turned
// into single spaces, letter case kept; nothing when there is none.
// Public for its unit tests only.
std::optional<std::string> first_time_hint(std::string_view text);

// One entry per document, in input order.
std::vector<TimelineEntry> build_timeline(const std::vector<Document>& documents);

}  // namespace plotglass::continuity::timeline
