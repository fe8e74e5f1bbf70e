#pragma once
// A multi-pattern literal matcher (Aho-Corasick) over bytes. By default it is
// ASCII case-insensitive: an ASCII letter of a pattern matches either case of
// it, every other byte matches only itself; built case-sensitive, every byte
// matches only itself. The automaton is a full DFA over byte classes, so a
// search reads each text byte once whatever the pattern count.
//
// Overlapping search reports every occurrence of every pattern, occurrences
// inside longer ones included, in order of their end offset; occurrences that
// end at the same offset come longest first, and patterns equal up to ASCII
// case in list order.
//
// Non-overlapping search reports an occurrence as soon as its last byte is
// read (the longest of those ending there) and resumes after it, so no two
// reported occurrences share a byte.
//
// Immutable once built; any number of threads may search one automaton.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "common/memory/memory_bytes.hpp"
#include "common/unicode/ascii.hpp"

namespace plotglass::substrate::aho_corasick {

// One occurrence: the index of its pattern in the list and its byte range.
struct Match {
  std::size_t pattern;
  std::size_t start;
  std::size_t end;
  friend bool operator==(const Match&, const Match&) = default;
};

enum class Case { ascii_insensitive, sensitive };

class AhoCorasick {
 public:
  // Nothing when the automaton would outgrow its 31-bit table offsets.
  template <typename Patterns>
  static std::optional<AhoCorasick> build(const Patterns& patterns, Case letter_case = Case::ascii_insensitive) {
    return build_within(patterns, row_mask, letter_case);
  }

  // As `build`, but nothing as soon as the transition table would pass
  // `most_entries` entries (four bytes each: one per state and byte class),
  // so that a caller can bound the memory a list of outside input takes.
  template <typename Patterns>
  static std::optional<AhoCorasick> build_within(const Patterns& patterns, std::size_t most_entries,
                                                 Case letter_case = Case::ascii_insensitive) {
    AhoCorasick automaton;
    automaton.letter_case_ = letter_case;
    if (!automaton.construct(patterns, std::min<std::size_t>(most_entries, row_mask))) return std::nullopt;
    return automaton;
  }

  // The first occurrence, in overlapping order, for which `accept(match)`
  // holds; the search stops there.
  template <typename Accept>
  std::optional<Match> find_overlapping(std::string_view text, Accept&& accept) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    std::uint32_t entry = start_entry_;
    if (const auto found = visit_outputs(entry, 0, accept)) return found;
    for (std::size_t i = 0; i < text.size(); ++i) {
      entry = transitions_[entry + byte_class_[bytes[i]]];
      if (entry >= first_output_entry_) {
        if (const auto found = visit_outputs(entry, i + 1, accept)) return found;
      }
    }
    return std::nullopt;
  }

  // Some pattern occurs in the text, inside a word or not.
  bool contains_any(std::string_view text) const {
    return find_overlapping(text, [](const Match&) { return true; }).has_value();
  }

  // For each pattern, by list index, whether it occurs in the text; the search
  // stops once every pattern is found.
  std::vector<bool> found_in(std::string_view text) const {
    const std::size_t patterns = pattern_lengths_.size();
    std::vector<bool> found(patterns, false);
    std::size_t distinct = 0;
    find_overlapping(text, [&](const Match& match) {
      if (!found[match.pattern]) {
        found[match.pattern] = true;
        ++distinct;
      }
      return distinct == patterns;
    });
    return found;
  }

  // Calls `visit(match)` for every occurrence, in overlapping order.
  template <typename Visit>
  void for_each_overlapping(std::string_view text, Visit&& visit) const {
    find_overlapping(text, [&](const Match& match) {
      visit(match);
      return false;
    });
  }

  // Calls `visit(match)` for each non-overlapping occurrence, left to right;
  // an empty pattern is reported at the start of the text and after each byte
  // that leaves the search in the start state.
  template <typename Visit>
  void for_each_non_overlapping(std::string_view text, Visit&& visit) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const auto take_longest = [](const Match&) { return true; };
    std::uint32_t entry = start_entry_;
    if (const auto found = visit_outputs(entry, 0, take_longest)) visit(*found);
    for (std::size_t i = 0; i < text.size(); ++i) {
      entry = transitions_[entry + byte_class_[bytes[i]]];
      if (const auto found = visit_outputs(entry, i + 1, take_longest)) {
        visit(*found);
        entry = start_entry_;
      }
    }
  }

  // The bytes its tables hold, the automaton's own object aside.
  std::size_t memory_bytes() const {
    return common::memory::room_bytes_of(transitions_, state_at_row_, own_begin_, own_patterns_, output_link_,
                                         pattern_lengths_);
  }

 private:
  // A transition entry is the target's row offset in `transitions_`. The rows
  // of states where patterns end come after all others, so that a search
  // tells them by one comparison beside its chain of table reads rather than
  // by a flag it would have to mask off before the next read.
  static constexpr std::uint32_t row_mask = 0x7FFFFFFFu;  // the largest table
  static constexpr std::uint32_t none = 0xFFFFFFFFu;
  static constexpr std::uint32_t root = 0;

  AhoCorasick() = default;

  static unsigned char fold(unsigned char byte) {
    return static_cast<unsigned char>(common::ascii::to_lower(static_cast<char>(byte)));
  }

  unsigned char class_key(unsigned char byte) const { return letter_case_ == Case::sensitive ? byte : fold(byte); }

  // The patterns that end in the entry's state (its own, the longest), then
  // those of ever shorter suffixes through the output links.
  template <typename Accept>
  std::optional<Match> visit_outputs(std::uint32_t entry, std::size_t end, Accept& accept) const {
    if (entry < first_output_entry_) return std::nullopt;
    for (std::uint32_t state = state_at_row_[entry / class_count_]; state != none; state = output_link_[state]) {
      for (std::uint32_t k = own_begin_[state]; k < own_begin_[state + 1]; ++k) {
        const std::uint32_t pattern = own_patterns_[k];
        const Match match{pattern, end - pattern_lengths_[pattern], end};
        if (accept(match)) return match;
      }
    }
    return std::nullopt;
  }

  bool has_own(std::uint32_t state) const { return own_begin_[state] < own_begin_[state + 1]; }

  template <typename Patterns>
  bool construct(const Patterns& patterns, std::size_t most_entries) {
    assign_byte_classes(patterns);
    // The trie, by state number; `none` marks an absent edge.
    std::vector<std::uint32_t> edges(class_count_, none);
    std::vector<std::vector<std::uint32_t>> ends_in(1);
    for (const auto& pattern : patterns) {
      const std::string_view bytes(pattern);
      std::uint32_t state = root;
      for (const char c : bytes) {
        const std::size_t edge = std::size_t{state} * class_count_ + byte_class_[static_cast<unsigned char>(c)];
        if (edges[edge] == none) {
          if ((ends_in.size() + 1) * class_count_ > most_entries) return false;
          edges[edge] = static_cast<std::uint32_t>(ends_in.size());
          ends_in.emplace_back();
          edges.resize(ends_in.size() * class_count_, none);
        }
        state = edges[edge];
      }
      ends_in[state].push_back(static_cast<std::uint32_t>(pattern_lengths_.size()));
      pattern_lengths_.push_back(bytes.size());
    }
    const std::size_t state_count = ends_in.size();
    own_begin_.assign(state_count + 1, 0);
    for (std::size_t state = 0; state < state_count; ++state) {
      own_begin_[state + 1] = own_begin_[state] + static_cast<std::uint32_t>(ends_in[state].size());
      own_patterns_.insert(own_patterns_.end(), ends_in[state].begin(), ends_in[state].end());
    }
    complete_with_failures(edges, state_count);
    encode(edges, state_count);
    return true;
  }

  template <typename Patterns>
  void assign_byte_classes(const Patterns& patterns) {
    // Class 0 holds every byte that no pattern uses.
    std::array<bool, 256> used{};
    for (const auto& pattern : patterns) {
      for (const char c : std::string_view(pattern)) used[class_key(static_cast<unsigned char>(c))] = true;
    }
    // With every byte in use no byte is left for class 0.
    std::uint32_t next_class = std::find(used.begin(), used.end(), false) == used.end() ? 0 : 1;
    byte_class_.fill(0);
    for (std::size_t byte = 0; byte < 256; ++byte) {
      if (used[byte]) byte_class_[byte] = static_cast<std::uint8_t>(next_class++);
    }
    if (letter_case_ == Case::ascii_insensitive) {
      for (unsigned char upper = 'A'; upper <= 'Z'; ++upper) byte_class_[upper] = byte_class_[fold(upper)];
    }
    class_count_ = next_class;
  }

  // Turns the trie into the DFA, breadth first: a state's failure state is
  // shallower, so its row is complete by the time the state's row borrows
  // from it. Output links skip suffix states that end no pattern.
  void complete_with_failures(std::vector<std::uint32_t>& edges, std::size_t state_count) {
    std::vector<std::uint32_t> failure(state_count, root);
    output_link_.assign(state_count, none);
    std::vector<std::uint32_t> queue;
    queue.reserve(state_count);
    for (std::size_t c = 0; c < class_count_; ++c) {
      if (edges[c] == none) {
        edges[c] = root;
      } else {
        queue.push_back(edges[c]);
      }
    }
    for (std::size_t head = 0; head < queue.size(); ++head) {
      const std::uint32_t state = queue[head];
      const std::uint32_t fail = failure[state];
      output_link_[state] = has_own(fail) ? fail : output_link_[fail];
      for (std::size_t c = 0; c < class_count_; ++c) {
        std::uint32_t& next = edges[std::size_t{state} * class_count_ + c];
        const std::uint32_t via_failure = edges[std::size_t{fail} * class_count_ + c];
        if (next == none) {
          next = via_failure;
        } else {
          failure[next] = via_failure;
          queue.push_back(next);
        }
      }
    }
  }

  void encode(const std::vector<std::uint32_t>& edges, std::size_t state_count) {
    // Rows in state order, those of states without output first.
    state_at_row_.clear();
    state_at_row_.reserve(state_count);
    for (const bool output : {false, true}) {
      for (std::uint32_t state = 0; state < state_count; ++state) {
        if ((has_own(state) || output_link_[state] != none) == output) state_at_row_.push_back(state);
      }
      if (!output) first_output_entry_ = static_cast<std::uint32_t>(state_at_row_.size() * class_count_);
    }
    std::vector<std::uint32_t> entry_of(state_count);
    for (std::size_t row = 0; row < state_count; ++row)
      entry_of[state_at_row_[row]] = static_cast<std::uint32_t>(row * class_count_);
    transitions_.resize(edges.size());
    for (std::size_t row = 0; row < state_count; ++row) {
      const std::size_t state = state_at_row_[row];
      for (std::size_t c = 0; c < class_count_; ++c)
        transitions_[row * class_count_ + c] = entry_of[edges[state * class_count_ + c]];
    }
    start_entry_ = entry_of[root];
  }

  Case letter_case_ = Case::ascii_insensitive;
  std::array<std::uint8_t, 256> byte_class_{};
  std::uint32_t class_count_ = 0;
  std::vector<std::uint32_t> transitions_;
  std::uint32_t start_entry_ = 0;
  std::uint32_t first_output_entry_ = 0;  // the first row of a state where patterns end
  std::vector<std::uint32_t> state_at_row_;
  // Patterns ending in a state: own_patterns_[own_begin_[s] .. own_begin_[s + 1]).
  std::vector<std::uint32_t> own_begin_;
  std::vector<std::uint32_t> own_patterns_;
  std::vector<std::uint32_t> output_link_;
  std::vector<std::size_t> pattern_lengths_;
};

}  // namespace plotglass::substrate::aho_corasick
