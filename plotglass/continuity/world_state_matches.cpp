#include "plotglass/continuity/world_state_matches.hpp"

#include <algorithm>

#include "common/unicode/utf8.hpp"

namespace plotglass::continuity::world_state {
namespace {

substrate::regex::Matches::StepLimit step_limit(const SlotPattern& pattern) {
  using StepLimit = substrate::regex::Matches::StepLimit;
  return pattern.bounded_steps ? StepLimit::none : StepLimit::engine;
}

}  // namespace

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
  return Scene{text, substrate::regex::CheckedText(text), patterns.names.starts_in(text),
               ClauseEnds(text, std::string_view(".;\n")), ClauseEnds(text, std::string_view(".,;\n"))};
}

const NameStart* Scene::names_at(std::size_t position) const {
  const auto found = std::lower_bound(name_starts.begin(), name_starts.end(), position,
                                      [](const NameStart& names, std::size_t at) { return names.start < at; });
  return found != name_starts.end() && found->start == position ? &*found : nullptr;
}

bool Scene::value_closes(unsigned marks, std::size_t from) const {
  if (from >= text.size() || text[from] == '\n') return false;
  ClauseEnds& ends = marks == 1 ? full_stops : clause_stops;
  const std::size_t end = ends.first_from(from + common::utf8::decode(text, from).length);
  return end < text.size() && text[end] != '\n';
}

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

bool SlotSearch::check(unsigned point, std::size_t at) {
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
