#include "plotglass/continuity/name_occurrences.hpp"

#include "common/unicode/unicode.hpp"

namespace plotglass::continuity {
namespace {

// The automaton's table holds an entry per state and byte class: a bound on
// the memory a list of names may take (64 MiB), which tens of thousands of
// names stay below. Past it each name is searched for on its own.
constexpr std::size_t most_automaton_entries = std::size_t{1} << 24;

}  // namespace

NameOccurrences::NameOccurrences(const std::vector<std::string_view>& names) {
  lowered_names_.reserve(names.size());
  for (const std::string_view name : names) lowered_names_.push_back(common::unicode::to_lower(name));
  // Lower-cased text holds no ASCII capitals, so the automaton's ASCII case
  // folding changes nothing.
  automaton_ = substrate::aho_corasick::AhoCorasick::build_within(lowered_names_, most_automaton_entries);
}

bool NameOccurrences::any(std::string_view lowered) const {
  if (automaton_) return automaton_->contains_any(lowered);
  for (const std::string& name : lowered_names_) {
    if (lowered.find(name) != std::string_view::npos) return true;
  }
  return false;
}

std::vector<std::size_t> NameOccurrences::first_starts(std::string_view lowered) const {
  std::vector<std::size_t> starts(lowered_names_.size(), std::string_view::npos);
  if (automaton_) {
    // Occurrences come by end offset, so a name's first one starts earliest.
    automaton_->for_each_overlapping(lowered, [&](const substrate::aho_corasick::Match& match) {
      if (starts[match.pattern] == std::string_view::npos) starts[match.pattern] = match.start;
    });
  } else {
    for (std::size_t i = 0; i < lowered_names_.size(); ++i) starts[i] = lowered.find(lowered_names_[i]);
  }
  return starts;
}

}  // namespace plotglass::continuity
