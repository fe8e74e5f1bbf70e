#pragma once
// The fifteen world-state patterns, built around a story's character names,
// and the process-wide cache that compiles each list of names once.
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/memory/memory_bytes.hpp"
#include "plotglass/continuity/world_state_names.hpp"
#include "plotglass/substrate/regex.hpp"

namespace plotglass::continuity::world_state {

enum class Pattern : std::size_t {
  located,
  moved,
  told,
  discovered,
  saw,
  overheard,
  read,
  realized,
  picked_up,
  held,
  took,
  gave,
  locked_door,
  cannot_leave,
  alone_in,
};
inline constexpr std::size_t pattern_count = 15;

// The number of the check that a pattern's first part makes where its second
// name slot would begin: the rest of the pattern, after each name that
// begins there, decides whether the match goes on.
inline constexpr unsigned second_name_check = 3;
// The number of the check before a value that a later "to" and a name end.
inline constexpr unsigned value_to_name_check = 4;

// One pattern, cut at its name slots. A pattern without a slot is `regex`,
// searched as it is. A pattern that begins with a name is tried only where a
// name begins, with each length a name takes there in trying order, as the
// alternation of the names would be: `regex` is then the text after the
// first slot, anchored where it is tried; with a second slot it ends in the
// check `second_name_check`, and `after_second` is the text after that slot.
// `value` is the group that holds the pattern's value (0: none), in
// `after_second` when `value_after_second`. A pattern with a lazy value of
// any characters (".+?") tries every end of it in turn, so it keeps the
// engine's limit on its steps; the steps of the others are bounded by the
// text they read.
struct SlotPattern {
  substrate::regex::Regex regex;
  std::optional<substrate::regex::Regex> after_second;
  std::size_t name_slots = 0;
  std::size_t value = 0;
  bool value_after_second = false;
  bool bounded_steps = true;
};

// Immutable once built; shared by every call that uses the same names.
struct Patterns {
  std::vector<SlotPattern> by_kind;  // in the order of Pattern
  NameFinder names;
  const SlotPattern& operator[](Pattern kind) const { return by_kind[static_cast<std::size_t>(kind)]; }
  // The bytes the set holds of its own: the compiled patterns hold no names,
  // so every set shares them.
  std::size_t memory_bytes() const { return common::memory::slot_bytes(by_kind) + names.memory_bytes(); }
};

// The names in trying order, each escaped, joined by "|": the key of the
// cache. Empty names are left out: they name nobody.
// Public for its unit tests only.
std::string name_alternation(const std::vector<std::string>& characters);

// Compiles the set for one list of names; throws regex::CompileError when the
// names are too many for the automaton that finds them.
std::shared_ptr<const Patterns> compile_patterns(const std::vector<std::string>& characters);

// The bytes of sets the cache may hold. A set holds an automaton over its
// names, some 100 bytes of table per letter: some 12 KB for a novel's cast of
// 15 names, 2.4 MB for 20,000 names. The budget keeps the sets of thousands
// of casts, while the set of a list of names megabytes long serves its own
// call and is let go.
inline constexpr std::size_t pattern_cache_budget = std::size_t{32} << 20;

// The set for the list's alternation, from the cache or compiled and cached.
// The cache holds sets of at most `pattern_cache_budget` bytes in all and is
// emptied whole before a set that would pass it goes in; a set heavier than
// the budget is never kept. Compilation runs outside its lock. Throws as
// compile_patterns.
std::shared_ptr<const Patterns> compile_cached(const std::vector<std::string>& characters);

// How many sets the cache holds now, and what they weigh.
// Public for its unit tests only.
std::size_t cached_pattern_sets();
std::size_t cached_pattern_bytes();

}  // namespace plotglass::continuity::world_state
