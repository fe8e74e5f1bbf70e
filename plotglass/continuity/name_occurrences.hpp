#pragma once
// Where characters' names occur in a lower-cased text. Names are compared
// lower-cased as plain substrings, not words ("ann" occurs in "planned"), and
// an empty name occurs at the start of every text. One automaton pass over the
// text finds every name at once.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/substrate/aho_corasick.hpp"

namespace plotglass::continuity {

class NameOccurrences {
 public:
  explicit NameOccurrences(const std::vector<std::string_view>& names);

  // Some name occurs in `lowered`.
  bool any(std::string_view lowered) const;

  // For each name, in list order, the byte offset of its first occurrence in
  // `lowered`, or npos.
  std::vector<std::size_t> first_starts(std::string_view lowered) const;

 private:
  std::vector<std::string> lowered_names_;
  // Left out for a list whose automaton would take too much memory; each name
  // is then searched for on its own.
  std::optional<substrate::aho_corasick::AhoCorasick> automaton_;
};

}  // namespace plotglass::continuity
