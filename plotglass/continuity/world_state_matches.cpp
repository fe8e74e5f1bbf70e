#include "plotglass/continuity/world_state_matches.hpp"

#include <algorithm>

#include "common/unicode/utf8.hpp"

namespace plotglass::continuity::world_state {

ClauseEnds ClauseEnds::of(std::string_view text) {
  ClauseEnds ends;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const char c = text[pos];
    const bool closes = c == '.' || c == ';' || c == '\n';
    if (closes) ends.without_commas.push_back(pos);
    if (closes || c == ',') ends.with_commas.push_back(pos);
  }
  return ends;
}

Scene Scene::of(std::string_view text, const Patterns& patterns) {
  return Scene{text, substrate::regex::CheckedText(text), patterns.names.starts_in(text), ClauseEnds::of(text)};
}

const NameStart* Scene::names_at(std::size_t position) const {
  const auto found = std::lower_bound(name_starts.begin(), name_starts.end(), position,
                                      [](const NameStart& names, std::size_t at) { return names.start < at; });
  return found != name_starts.end() && found->start == position ? &*found : nullptr;
}

bool Scene::value_closes(unsigned marks, std::size_t from) const {
  if (from >= text.size() || text[from] == '\n') return false;
  const std::vector<std::size_t>& ends = marks == 1 ? clause_ends.without_commas : clause_ends.with_commas;
  const std::size_t after_first = from + common::utf8::decode(text, from).length;
  const auto end = std::lower_bound(ends.begin(), ends.end(), after_first);
  return end != ends.end() && text[*end] != '\n';
}

SlotSearch::SlotSearch(const SlotPattern& pattern, const Scene& scene)
    : pattern_(pattern),
      scene_(scene),
      after_first_(pattern.regex, scene.checked, [this](unsigned point, std::size_t at) { return check(point, at); }),
      // A pattern with one slot never reaches this search.
      after_second_(pattern.after_second ? *pattern.after_second : pattern.regex, scene.checked,
                    [this](unsigned point, std::size_t at) { return scene_.value_closes(point, at); }) {}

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
