#pragma once
// Recurring word sequences (n-grams) of a tokenised text, visited length by
// length from the longest down. A window is `length` consecutive tokens of one
// sentence; two windows belong to one group when their words are equal one by
// one.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace quillmark::core::stats::ngram {

// Groups of windows of one length: each group is a run of one ordering of all
// window starts, so its starts come in no particular order; the groups come in
// no particular order either.
struct WindowLevel {
  struct Run {
    std::uint32_t first;
    std::uint32_t last;
  };
  std::size_t length = 0;
  std::span<const std::uint32_t> ordered_starts;
  std::vector<Run> runs;

  std::size_t group_count() const { return runs.size(); }
  std::span<const std::uint32_t> group(std::size_t g) const {
    return ordered_starts.subspan(runs[g].first, runs[g].last - runs[g].first + 1);
  }
};

using LevelVisit = std::function<void(const WindowLevel& changed)>;

enum class Handed { changed_groups, every_group };

// Calls visit(level) for each length from `max_length` (capped at the longest
// sentence) down to `min_length` (at least 1), `level` holding groups of at
// least `min_count` windows of that length: every group, or at least those
// that are new at it. A group that is not new holds the same starts as a group
// handed over at a longer length: its windows are those windows, one token
// shorter each. `word_ids` numbers the word of every token densely,
// `sentence_ends` gives for every token the index one past the last token of
// its sentence.
//
// Ordinary prose is served by building each length from the recurring windows
// of the length below, which hands every group; a text in which long passages
// recur (where keeping every length would cost memory with the square of the
// passage) by ordering the windows once, which hands only the new groups.
void visit_recurring_windows(std::span<const std::uint32_t> word_ids, std::span<const std::uint32_t> sentence_ends,
                             std::size_t min_length, std::size_t max_length, std::size_t min_count, Handed handed,
                             const LevelVisit& visit);

}  // namespace quillmark::core::stats::ngram
