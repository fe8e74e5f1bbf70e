#pragma once
// Where a story's character names begin in a scene and how far each reaches,
// letters compared case aside as the world-state patterns compare them
// (simple case folding), in the order the patterns try them: the longest
// name first in bytes, names of equal length in list order. One automaton
// pass over the folded scene finds every name at once, however many the
// list holds.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/substrate/aho_corasick.hpp"

namespace plotglass::continuity::world_state {

// A place where names begin: its byte offset and the distinct ends of the
// names found there, in trying order.
struct NameStart {
  std::size_t start;
  std::vector<std::size_t> ends;
};

class NameFinder {
 public:
  // Empty names are left out: they name nobody. Throws regex::CompileError
  // when the names are too many for one automaton.
  explicit NameFinder(const std::vector<std::string>& characters);

  // In order of their offsets.
  std::vector<NameStart> starts_in(std::string_view text) const;

  // The bytes its automaton holds.
  std::size_t memory_bytes() const { return automaton_ ? automaton_->memory_bytes() : 0; }

 private:
  // None without any name.
  std::optional<substrate::aho_corasick::AhoCorasick> automaton_;
};

// The names in the order the patterns try them, empty names left out.
std::vector<std::string_view> names_in_trying_order(const std::vector<std::string>& characters);

}  // namespace plotglass::continuity::world_state
