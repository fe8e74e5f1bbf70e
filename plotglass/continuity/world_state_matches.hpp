#pragma once
// The matches of the world-state patterns in one scene, as a search of each
// whole pattern with the alternation of the names in its slots would find
// them: at each place where names begin, the length of each name there is
// tried in turn, longest name first, until the rest of the pattern matches
// after it.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/continuity/world_state_names.hpp"
#include "plotglass/continuity/world_state_patterns.hpp"
#include "plotglass/substrate/regex.hpp"

namespace plotglass::continuity::world_state {

// Where the clauses of a text can end: the first mark that closes a value of
// the patterns ("." and ";", or those and ","), or the line feed that no
// value runs across, after a place. The stretch last scanned is remembered,
// so that the many tries near one another cost no scan each.
class ClauseEnds {
 public:
  ClauseEnds(std::string_view text, std::string_view marks) : text_(text), marks_(marks) {}

  // The first mark or line feed at or after `from`; the text's size if none.
  std::size_t first_from(std::size_t from);

 private:
  std::string_view text_;
  std::string_view marks_;
  // No mark stands in [scanned_from_, found_).
  std::size_t scanned_from_ = std::string_view::npos;
  std::size_t found_ = 0;
};

// Where a "to" stands that a name and a closing mark follow, as in "gave the
// lamp to Mary.": its position and that of the white space before it.
struct ToName {
  std::size_t to;
  std::size_t space_before;
};

// A scene's text, checked once for all the searches over it, the places where
// names begin in it and where its clauses can end.
struct Scene {
  std::string_view text;
  substrate::regex::CheckedText checked;
  std::vector<NameStart> name_starts;
  mutable ClauseEnds full_stops;     // "." and ";"
  mutable ClauseEnds clause_stops;   // ".", "," and ";"
  mutable ClauseEnds line_feeds;
  mutable std::optional<std::vector<ToName>> to_names;  // found on first use

  static Scene of(std::string_view text, const Patterns& patterns);

  // The names that begin at the position, if any do.
  const NameStart* names_at(std::size_t position) const;

  // The check of the patterns' `(?C1)` and `(?C2)` points (`marks` 1: "."
  // or ";" close the value, 2: "," as well), where a value of at least one
  // character begins that runs to the first closing mark: such a value
  // exists only when that mark comes before the next line feed. The stretch
  // scanned for one try serves the next ones, so that a clause that never
  // closes is scanned once, not from every name in it.
  bool value_closes(unsigned marks, std::size_t from) const;

  // The check of the `(?C4)` point of "gave": a value of at least one
  // character begins here that a white space, "to", white space, a name and
  // a closing mark could end within its line. Where none could, the value
  // is not tried at every length to the end of the line.
  bool value_may_reach_to_name(std::size_t from) const;
};

// One match of a pattern with name slots: its range, the text of each slot
// and its value.
struct SlotMatch {
  std::size_t start = 0;
  std::size_t end = 0;
  std::string_view first_name;
  std::string_view second_name;
  std::string_view value;
};

// The searches of one pattern with name slots in one scene.
class SlotSearch {
 public:
  SlotSearch(const SlotPattern& pattern, const Scene& scene);
  SlotSearch(const SlotSearch&) = delete;
  SlotSearch& operator=(const SlotSearch&) = delete;

  // The match that begins where these names begin, if there is one.
  std::optional<SlotMatch> at(const NameStart& names);

 private:
  // The check at the pattern's points: a value that closes, or the second
  // slot followed by the rest of the pattern.
  bool check(unsigned point, std::size_t at);

  const SlotPattern& pattern_;
  const Scene& scene_;
  substrate::regex::Matches after_first_;
  substrate::regex::Matches after_second_;
  SlotMatch found_;
};

// Calls `use(match)` for every successive non-overlapping match of a pattern
// with name slots in the scene, left to right. Throws regex::MatchError when
// the engine cannot finish a search.
template <typename Use>
void for_each_match(const SlotPattern& pattern, const Scene& scene, Use&& use) {
  SlotSearch search(pattern, scene);
  std::size_t resume = 0;
  for (const NameStart& names : scene.name_starts) {
    if (names.start < resume) continue;
    const std::optional<SlotMatch> match = search.at(names);
    if (!match) continue;
    use(*match);
    resume = match->end;
  }
}

}  // namespace plotglass::continuity::world_state
