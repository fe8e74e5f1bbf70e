#pragma once
// Recurring word sequences (n-grams) of a tokenised text, grouped length by
// length. A window is `length` consecutive tokens of one sentence; two windows
// belong to one group when their words are equal one by one.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace quillmark::core::stats::ngram {

// The windows of one length whose group has at least the asked number of
// windows, stored group by group.
struct WindowLevel {
  std::size_t length = 0;
  // Window starts (token indices), group after group, each group's starts
  // ascending; the groups come in no particular order.
  std::vector<std::uint32_t> starts;
  // Group g holds starts[group_offsets[g]] to starts[group_offsets[g + 1] - 1].
  std::vector<std::uint32_t> group_offsets;

  std::size_t group_count() const { return group_offsets.size() - 1; }
  std::span<const std::uint32_t> group(std::size_t g) const {
    return std::span(starts).subspan(group_offsets[g], group_offsets[g + 1] - group_offsets[g]);
  }
};

// The levels from `min_length` (at least 1) up to `max_length`, shortest
// first, each holding only the groups of at least `min_count` windows; the
// list stops before the first length that has none. `word_ids` numbers the
// word of every token, `sentence_ends` gives for every token the index one
// past the last token of its sentence.
//
// A window can recur only if both of its one-shorter windows recur, so each
// length is built from the recurring windows of the length below and the work
// follows the number of recurring windows, not the number of lengths asked.
// `word_ids` must be small numbers (a word index numbers its words densely).
std::vector<WindowLevel> recurring_windows(std::span<const std::uint32_t> word_ids,
                                           std::span<const std::uint32_t> sentence_ends, std::size_t min_length,
                                           std::size_t max_length, std::size_t min_count);

}  // namespace quillmark::core::stats::ngram
