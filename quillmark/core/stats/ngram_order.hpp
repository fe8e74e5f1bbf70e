#pragma once
// The way to the recurring windows whose memory follows the tokens whatever
// recurs: the windows are ordered once by their words (prefix doubling up to
// the longest length), so the groups of every length are runs of that order
// and going one length down only joins runs.
#include <cstddef>
#include <cstdint>
#include <span>

#include "quillmark/core/stats/ngram.hpp"

namespace quillmark::core::stats::ngram::order {

// As visit_recurring_windows, for 1 <= min_length <= max_length <= the longest
// sentence and min_count >= 1; with Handed::changed_groups exactly the groups
// new at each length are handed over.
void visit_ordered_windows(std::span<const std::uint32_t> word_ids, std::span<const std::uint32_t> sentence_ends,
                           std::size_t min_length, std::size_t max_length, std::size_t min_count, Handed handed,
                           const LevelVisit& visit);

}  // namespace quillmark::core::stats::ngram::order
