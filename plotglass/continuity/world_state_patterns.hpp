#pragma once
// The fifteen world-state patterns, built around a story's character names,
// and the process-wide cache that compiles each list of names once.
#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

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

// One compiled pattern and the groups that hold its name slots and its value;
// group 0 stands for "none". Each name slot is captured so that a match says
// which name filled it.
//
// A pattern that begins with a name can only match where a name begins, so
// it is compiled anchored (`\G`) and tried at those places alone: the same
// successive matches as a search of the whole text, without trying every
// position.
struct SlotPattern {
  substrate::regex::Regex regex;
  std::size_t first_name = 0;
  std::size_t second_name = 0;
  std::size_t value = 0;
  bool anchored_at_names() const { return first_name != 0; }
};

// Immutable once built; shared by every call that uses the same names.
struct Patterns {
  std::vector<SlotPattern> by_kind;  // in the order of Pattern
  // Matches, empty, wherever one of the names begins.
  substrate::regex::Regex name_starts;
  const SlotPattern& operator[](Pattern kind) const { return by_kind[static_cast<std::size_t>(kind)]; }
};

// The names, longest first in bytes (equal lengths keep their order), each
// escaped, joined by "|". Empty names are left out: they name nobody.
// Public for its unit tests only.
std::string name_alternation(const std::vector<std::string>& characters);

// Compiles the set for one alternation; throws regex::CompileError when the
// engine refuses it (a name list too large for its limits).
std::shared_ptr<const Patterns> compile_patterns(const std::string& alternation);

// The set for the list's alternation, from the cache or compiled and cached.
// The cache holds at most 64 sets and is emptied whole before a 65th goes in;
// compilation runs outside its lock. Throws as compile_patterns.
std::shared_ptr<const Patterns> compile_cached(const std::vector<std::string>& characters);

// How many sets the cache holds now.
// Public for its unit tests only.
std::size_t cached_pattern_sets();

}  // namespace plotglass::continuity::world_state
