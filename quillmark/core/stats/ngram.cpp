/*
 * Tries to build recurring windows length by length within a budget of stored starts, and orders
 * all windows once if that budget is passed. Nothing is visited until the first way has fully
 * succeeded, so the fallback never repeats a length.
 */
#include "quillmark/core/stats/ngram.hpp"

#include <algorithm>

#include "quillmark/core/stats/ngram_extension.hpp"
#include "quillmark/core/stats/ngram_order.hpp"

namespace quillmark::core::stats::ngram {

namespace {

// Ordinary prose keeps a few times its tokens in recurring windows of all
// lengths; past this the windows are ordered instead.
std::size_t extension_budget(std::size_t tokens) { return 8 * tokens + 4096; }

// Levels lie shortest first and may stop early, so they are read from the back; a length without
// one is still visited, with no runs.
void visit_stored_levels(std::vector<extension::StoredLevel>& levels, std::size_t min_length, std::size_t max_length,
                         const LevelVisit& visit) {
  WindowLevel view;
  auto stored = levels.rbegin();
  for (std::size_t length = max_length; length >= min_length; --length) {
    view.length = length;
    view.runs.clear();
    view.ordered_starts = {};
    if (stored != levels.rend() && stored->length == length) {
      view.ordered_starts = stored->starts;
      // Run ends are inclusive: offsets 0, 2, 5 give runs 0 to 1 and 2 to 4.
      for (std::size_t g = 0; g + 1 < stored->group_offsets.size(); ++g)
        view.runs.push_back({stored->group_offsets[g], stored->group_offsets[g + 1] - 1});
      ++stored;
    }
    visit(view);
    if (length == 1) break;
  }
}

}  // namespace

void visit_recurring_windows(std::span<const std::uint32_t> word_ids, std::span<const std::uint32_t> sentence_ends,
                             std::size_t min_length, std::size_t max_length, std::size_t min_count, Handed handed,
                             const LevelVisit& visit) {
  min_length = std::max<std::size_t>(min_length, 1);
  min_count = std::max<std::size_t>(min_count, 1);
  std::size_t longest_sentence = 0;
  for (std::size_t i = 0; i < word_ids.size(); ++i)
    longest_sentence = std::max<std::size_t>(longest_sentence, sentence_ends[i] - i);
  max_length = std::min(max_length, longest_sentence);
  // Also taken for a text without tokens, whose longest sentence stays 0.
  if (max_length < min_length) return;

  extension::KeptLevels levels;
  if (extension::recurring_levels(word_ids, sentence_ends, min_length, max_length, min_count,
                                  extension_budget(word_ids.size()), levels->stored)) {
    // `handed` plays no part here: stored levels hold every group, which satisfies either choice.
    visit_stored_levels(levels->stored, min_length, max_length, visit);
    return;
  }
  order::visit_ordered_windows(word_ids, sentence_ends, min_length, max_length, min_count, handed, visit);
}

}  // namespace quillmark::core::stats::ngram
