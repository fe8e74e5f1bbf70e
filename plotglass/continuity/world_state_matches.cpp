/*
 * Tries slot patterns at known name positions and answers, from remembered scans, whether a
 * captured value can end properly. SlotSearch::at starts right after a name; while the regex runs,
 * it calls back into check, which asks the Scene about clause ends or runs a nested search after a
 * second name. The Scene keeps its scan results between calls, so questions about nearby positions
 * need little rescanning.
 */
#include "plotglass/continuity/world_state_matches.hpp"

#include <algorithm>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"

namespace plotglass::continuity::world_state {
namespace {

substrate::regex::Matches::StepLimit step_limit(const SlotPattern& pattern) {
  using StepLimit = substrate::regex::Matches::StepLimit;
  return pattern.bounded_steps ? StepLimit::none : StepLimit::engine;
}

}  // namespace

// The remembered window says that no mark lies from scanned_from_ up to found_. In "a.bcd;e" with
// marks ".;", asking from 3 scans to 5, and asking from 4 then needs no scan. From 0 the gap
// before the window yields 1 and the window stays; from 2 it widens to 2..5. From 6 a fresh scan
// gives 7, the text size, which means no mark.
std::size_t ClauseEnds::first_from(std::size_t from) {
  if (scanned_from_ != std::string_view::npos && from >= scanned_from_ && from <= found_) return found_;
  if (scanned_from_ != std::string_view::npos && from < scanned_from_) {
    const std::size_t before = text_.substr(from, scanned_from_ - from).find_first_of(marks_);
    if (before != std::string_view::npos) return from + before;
    scanned_from_ = from;
    return found_;
  }
  const std::size_t found = text_.find_first_of(marks_, from);
  scanned_from_ = from;
  found_ = found == std::string_view::npos ? text_.size() : found;
  return found_;
}

Scene Scene::of(std::string_view text, const Patterns& patterns) {
  return Scene{text,
               substrate::regex::CheckedText(text),
               patterns.names.starts_in(text),
               ClauseEnds(text, std::string_view(".;\n")),
               ClauseEnds(text, std::string_view(".,;\n")),
               ClauseEnds(text, std::string_view("\n")),
               std::nullopt};
}

const NameStart* Scene::names_at(std::size_t position) const {
  // Relies on name_starts being sorted by start; a position inside a name finds nothing.
  const auto found = std::lower_bound(name_starts.begin(), name_starts.end(), position,
                                      [](const NameStart& names, std::size_t at) { return names.start < at; });
  return found != name_starts.end() && found->start == position ? &*found : nullptr;
}

bool Scene::value_closes(unsigned marks, std::size_t from) const {
  if (from >= text.size() || text[from] == '\n') return false;
  ClauseEnds& ends = marks == 1 ? full_stops : clause_stops;
  // A value needs at least one character, so the search begins after the first, even if that is
  // itself a mark. Meeting a line feed or the end of the text first means the value does not
  // close.
  const std::size_t end = ends.first_from(from + common::utf8::decode(text, from).length);
  return end < text.size() && text[end] != '\n';
}

namespace {

// The start of the run of white space that ends at `end`.
std::size_t white_space_before(std::string_view text, std::size_t end) {
  while (end > 0) {
    const auto decoded = common::utf8::decode_before(text, end);
    if (!common::unicode::is_white_space(decoded.code_point)) break;
    end -= decoded.length;
  }
  return end;
}

bool is_closing_mark(char c) { return c == '.' || c == ',' || c == ';'; }

// Every "to" with white space before it and white space, a name and a
// closing mark after it, in text order: more than the pattern may take
// (any name there counts), never fewer.
std::vector<ToName> to_names_of(std::string_view text, const std::vector<NameStart>& name_starts) {
  std::vector<ToName> found;
  for (const NameStart& names : name_starts) {
    if (std::none_of(names.ends.begin(), names.ends.end(),
                     [&](std::size_t end) { return end < text.size() && is_closing_mark(text[end]); }))
      continue;
    // In "gave the key to Bob." the name starts at 16, the white space before it at 15, "to" at 13
    // and the space before that at 12, giving ToName{13, 12}. The test against 2 below keeps the
    // subtractions from wrapping.
    const std::size_t after_to = white_space_before(text, names.start);
    if (after_to == names.start || after_to < 2) continue;
    const char t = text[after_to - 2];
    const char o = text[after_to - 1];
    if ((t != 't' && t != 'T') || (o != 'o' && o != 'O')) continue;
    const std::size_t to = after_to - 2;
    const std::size_t space_before = white_space_before(text, to);
    if (space_before == to) continue;
    if (found.empty() || found.back().to != to) found.push_back(ToName{to, space_before});
  }
  return found;
}

}  // namespace

bool Scene::value_may_reach_to_name(std::size_t from) const {
  if (from >= text.size() || text[from] == '\n') return false;
  if (!to_names) to_names = to_names_of(text, name_starts);
  const std::size_t after_first = from + common::utf8::decode(text, from).length;
  // The value ends somewhere in the white space before "to", after its
  // first character.
  const auto next = std::lower_bound(to_names->begin(), to_names->end(), after_first + 1,
                                     [](const ToName& candidate, std::size_t at) { return candidate.to < at; });
  if (next == to_names->end()) return false;
  // The nearest candidate is enough, since a line feed that blocks it also blocks the later ones.
  // From 5 in "gave the key to Bob." the value must reach 12, and with no line feed before that it
  // may.
  const std::size_t earliest_end = std::max(next->space_before, after_first);
  return line_feeds.first_from(from) >= earliest_end;
}

// Both callbacks capture this, so the object must stay at the address where it was built.
SlotSearch::SlotSearch(const SlotPattern& pattern, const Scene& scene)
    : pattern_(pattern),
      scene_(scene),
      after_first_(pattern.regex, scene.checked, [this](unsigned point, std::size_t at) { return check(point, at); },
                   step_limit(pattern)),
      // A pattern with one slot never reaches this search.
      after_second_(pattern.after_second ? *pattern.after_second : pattern.regex, scene.checked,
                    [this](unsigned point, std::size_t at) { return scene_.value_closes(point, at); },
                    step_limit(pattern)) {}

std::optional<SlotMatch> SlotSearch::at(const NameStart& names) {
  for (const std::size_t name_end : names.ends) {
    // Set before the search because check writes the second name, the end and a later value into
    // found_ while next runs. A fresh value also clears what a failed name end left behind.
    found_ = SlotMatch{names.start, 0, scene_.text.substr(names.start, name_end - names.start), {}, {}};
    after_first_.search_from(name_end);
    if (!after_first_.next()) continue;
    const substrate::regex::Captures& rest = after_first_.captures();
    if (pattern_.name_slots == 1) found_.end = rest.span().end;
    if (pattern_.value != 0 && !pattern_.value_after_second) found_.value = rest.str(pattern_.value);
    return found_;
  }
  return std::nullopt;
}

// Answers the regex at its check points. A point that is neither of the two named ones is passed
// on to value_closes as its choice of marks.
bool SlotSearch::check(unsigned point, std::size_t at) {
  if (point == value_to_name_check) return scene_.value_may_reach_to_name(at);
  if (point != second_name_check) return scene_.value_closes(point, at);
  const NameStart* names = scene_.names_at(at);
  if (names == nullptr) return false;
  for (const std::size_t name_end : names->ends) {
    after_second_.search_from(name_end);
    if (!after_second_.next()) continue;
    const substrate::regex::Captures& rest = after_second_.captures();
    found_.second_name = scene_.text.substr(at, name_end - at);
    found_.end = rest.span().end;
    if (pattern_.value_after_second) found_.value = rest.str(pattern_.value);
    return true;
  }
  return false;
}

}  // namespace plotglass::continuity::world_state
