#include "plotglass/continuity/name_occurrences.hpp"

#include "common/unicode/unicode.hpp"

namespace plotglass::continuity {
namespace {

// The automaton's tables grow with the bytes of its patterns; a cast list is
// far below this.
constexpr std::size_t most_automaton_bytes = 64 * 1024;

}  // namespace

NameOccurrences::NameOccurrences(const std::vector<std::string_view>& names) {
  lowered_names_.reserve(names.size());
  std::size_t bytes = 0;
  for (const std::string_view name : names) {
    lowered_names_.push_back(common::unicode::to_lower(name));
    bytes += lowered_names_.back().size();
  }
  // Lower-cased text holds no ASCII capitals, so the automaton's ASCII case
  // folding changes nothing.
  if (bytes <= most_automaton_bytes) automaton_ = substrate::aho_corasick::AhoCorasick::build(lowered_names_);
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
