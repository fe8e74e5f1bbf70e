#pragma once
// The fast way to the recurring windows of ordinary prose: each length built
// from the recurring windows of the length below, every length kept until the
// longest is reached. Memory follows the recurring windows of all lengths, so
// it gives up past a budget (a long passage that recurs) and the caller takes
// the way that orders the windows once.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quillmark::core::stats::ngram::extension {

// The windows of one length whose group has at least the asked number of
// windows, stored group by group, each group's starts ascending.
struct StoredLevel {
  std::size_t length = 0;
  std::vector<std::uint32_t> starts;
  // Group g holds starts[group_offsets[g]] to starts[group_offsets[g + 1] - 1].
  std::vector<std::uint32_t> group_offsets;
};

// The levels from `min_length` up to `max_length`, shortest first (the list
// stops before the first length that has no group), or nothing once more than
// `budget` window starts would be kept.
std::optional<std::vector<StoredLevel>> recurring_levels(std::span<const std::uint32_t> word_ids,
                                                         std::span<const std::uint32_t> sentence_ends,
                                                         std::size_t min_length, std::size_t max_length,
                                                         std::size_t min_count, std::size_t budget);

}  // namespace quillmark::core::stats::ngram::extension
