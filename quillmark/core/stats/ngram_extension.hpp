#pragma once
// The fast way to the recurring windows of ordinary prose: each length built
// from the recurring windows of the length below, every length kept until the
// longest is reached. Memory follows the recurring windows of all lengths, so
// it gives up past a budget (a long passage that recurs) and the caller takes
// the way that orders the windows once.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "common/memory/thread_spare.hpp"

namespace quillmark::core::stats::ngram::extension {

// The windows of one length whose group has at least the asked number of
// windows, stored group by group, each group's starts ascending.
struct StoredLevel {
  std::size_t length = 0;
  std::vector<std::uint32_t> starts;
  // Group g holds starts[group_offsets[g]] to starts[group_offsets[g + 1] - 1].
  std::vector<std::uint32_t> group_offsets;
};

// The room of a list of levels and of their buffers, in bytes.
inline std::size_t room_bytes_of(const std::vector<StoredLevel>& levels) {
  std::size_t bytes = common::memory::room_bytes_of(levels);
  for (const StoredLevel& level : levels) bytes += common::memory::room_bytes_of(level.starts, level.group_offsets);
  return bytes;
}

// The levels from `min_length` up to `max_length`, shortest first (the list
// stops before the first length that has no group), written over `levels`,
// whose buffers the new levels take; false once more than `budget` window
// starts would be kept.
bool recurring_levels(std::span<const std::uint32_t> word_ids, std::span<const std::uint32_t> sentence_ends,
                      std::size_t min_length, std::size_t max_length, std::size_t min_count, std::size_t budget,
                      std::vector<StoredLevel>& levels);

// Levels kept for the thread's next text (see thread_spare.hpp), up to
// 64 MiB: the levels of a text of some four million tokens (the six corpus
// novels as one text, 483,000 tokens, keep 7.5 MB).
struct Levels {
  std::vector<StoredLevel> stored;

  friend std::size_t room_bytes(const Levels& levels) { return room_bytes_of(levels.stored); }
};
using KeptLevels = common::memory::ThreadSpare<Levels, std::size_t{64} << 20>;

}  // namespace quillmark::core::stats::ngram::extension
