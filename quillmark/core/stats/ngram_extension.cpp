#include "quillmark/core/stats/ngram_extension.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "common/memory/thread_spare.hpp"

namespace quillmark::core::stats::ngram::extension {

namespace {

constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

// What the extension of a window reads about a token, kept side by side so
// that one cache line serves both.
struct TokenFacts {
  std::uint32_t word;
  std::uint32_t sentence_end;
};

// Windows with the group each belongs to, before the groups that are too
// small are dropped. The arrays keep their room from level to level and are
// filled through plain counts, so that the loops filling them keep their
// state in registers.
struct Grouped {
  std::vector<std::uint32_t> starts;
  std::vector<std::uint32_t> groups;
  std::vector<std::uint32_t> sizes;  // per group

  // Room for `count` windows in as many groups.
  void make_room(std::size_t count) {
    if (starts.size() >= count) return;
    starts.resize(count);
    groups.resize(count);
    sizes.resize(count);
  }
};

// What the building of one level needs only while it runs, kept from level
// to level so that its room is taken once, and the levels let go, whose room
// the next levels take.
struct Scratch {
  Grouped grouped;
  std::vector<std::uint32_t> write_at;  // per group: where its next start goes, or `none`
  std::vector<StoredLevel> spare_levels;

  StoredLevel take_level() {
    if (spare_levels.empty()) return {};
    StoredLevel level = std::move(spare_levels.back());
    spare_levels.pop_back();
    level.starts.clear();
    level.group_offsets.clear();
    return level;
  }
  void let_go(StoredLevel&& level) {
    if (level.starts.capacity() + level.group_offsets.capacity() > 0) spare_levels.push_back(std::move(level));
  }
};

// Everything the levels are built with, kept for the thread's next text (see
// thread_spare.hpp), up to 64 MiB: what a text of some three million tokens
// takes (the six corpus novels as one text, 483,000 tokens, take 11 MB).
struct Workspace {
  std::vector<std::uint32_t> split_of_word;
  std::vector<std::uint32_t> group_of_word;
  std::vector<bool> is_start;
  std::vector<TokenFacts> tokens;
  Scratch scratch;

  friend std::size_t room_bytes(const Workspace& work) {
    const Scratch& scratch = work.scratch;
    return common::memory::room_bytes_of(work.split_of_word, work.group_of_word, work.is_start, work.tokens,
                                         scratch.grouped.starts, scratch.grouped.groups, scratch.grouped.sizes,
                                         scratch.write_at) +
           room_bytes_of(scratch.spare_levels);
  }
};

// The level of the groups of at least `min_count` windows, each group's
// starts kept in the order they come in: window i (below `windows`) belongs
// to group group_of(i) (below sizes.size()) and starts at start_of(i).
template <typename GroupOf, typename StartOf>
StoredLevel keep_recurring(std::span<const std::uint32_t> sizes, std::size_t windows, GroupOf group_of,
                           StartOf start_of, std::size_t length, std::size_t min_count, Scratch& scratch) {
  std::vector<std::uint32_t>& write_at = scratch.write_at;
  write_at.assign(sizes.size(), none);
  StoredLevel level = scratch.take_level();
  level.length = length;
  level.group_offsets.push_back(0);
  for (std::size_t g = 0; g < sizes.size(); ++g) {
    if (sizes[g] < min_count) continue;
    write_at[g] = level.group_offsets.back();
    level.group_offsets.push_back(level.group_offsets.back() + sizes[g]);
  }
  level.starts.resize(level.group_offsets.back());
  for (std::size_t i = 0; i < windows; ++i) {
    std::uint32_t& at = write_at[group_of(i)];
    if (at != none) level.starts[at++] = start_of(i);
  }
  return level;
}

// Every token is a window of one word, its word its group, so the windows are
// read from the words themselves.
StoredLevel single_words(std::span<const std::uint32_t> word_ids, std::size_t word_count, std::size_t min_count,
                         Scratch& scratch) {
  std::vector<std::uint32_t>& sizes = scratch.grouped.sizes;
  sizes.assign(word_count, 0);
  for (const std::uint32_t word : word_ids) ++sizes[word];
  return keep_recurring(
      std::span<const std::uint32_t>(sizes), word_ids.size(), [&](std::size_t i) { return word_ids[i]; },
      [](std::size_t i) { return static_cast<std::uint32_t>(i); }, 1, min_count, scratch);
}

// The recurring windows one token longer than those of `shorter`. A longer
// window extends a recurring window by the word after it, so its group is a
// group of `shorter` split by that word: each group is split on its own, with
// the word's last group remembered in per-word arrays instead of a hash map.
// Only windows whose second half recurs too (`is_start` marks the starts of
// `shorter`) and that stay inside their sentence are tried.
StoredLevel longer_windows(const StoredLevel& shorter, const std::vector<TokenFacts>& tokens,
                           const std::vector<bool>& is_start,
                           std::size_t min_count, std::vector<std::uint32_t>& split_of_word,
                           std::vector<std::uint32_t>& group_of_word, Scratch& scratch) {
  const std::size_t length = shorter.length;
  Grouped& grouped = scratch.grouped;
  grouped.make_room(shorter.starts.size());
  std::uint32_t* const starts = grouped.starts.data();
  std::uint32_t* const groups = grouped.groups.data();
  std::uint32_t* const sizes = grouped.sizes.data();
  std::size_t windows = 0;
  std::uint32_t group_count = 0;
  // The starts of a group lie all over the text, so the facts of the tokens a
  // few starts ahead are fetched while these are read.
  constexpr std::size_t fetch_ahead = 16;
  const std::size_t start_count = shorter.starts.size();
  for (std::size_t g = 0; g + 1 < shorter.group_offsets.size(); ++g) {
    const auto split = static_cast<std::uint32_t>(g);
    for (std::uint32_t i = shorter.group_offsets[g]; i < shorter.group_offsets[g + 1]; ++i) {
      if (i + fetch_ahead < start_count) __builtin_prefetch(&tokens[shorter.starts[i + fetch_ahead]]);
      const std::uint32_t start = shorter.starts[i];
      if (start + length >= tokens[start].sentence_end || !is_start[start + 1]) continue;
      const std::uint32_t next_word = tokens[start + length].word;
      if (split_of_word[next_word] != split) {
        split_of_word[next_word] = split;
        group_of_word[next_word] = group_count;
        sizes[group_count++] = 0;
      }
      const std::uint32_t group = group_of_word[next_word];
      ++sizes[group];
      starts[windows] = start;
      groups[windows] = group;
      ++windows;
    }
  }
  return keep_recurring(
      std::span<const std::uint32_t>(sizes, group_count), windows, [&](std::size_t i) { return groups[i]; },
      [&](std::size_t i) { return starts[i]; }, length + 1, min_count, scratch);
}

void mark_starts(const StoredLevel& level, std::vector<bool>& is_start, bool value) {
  for (const std::uint32_t start : level.starts) is_start[start] = value;
}

}  // namespace

bool recurring_levels(std::span<const std::uint32_t> word_ids, std::span<const std::uint32_t> sentence_ends,
                      std::size_t min_length, std::size_t max_length, std::size_t min_count, std::size_t budget,
                      std::vector<StoredLevel>& levels) {
  common::memory::ThreadSpare<Workspace, std::size_t{64} << 20> work;
  Scratch& scratch = work->scratch;
  for (StoredLevel& level : levels) scratch.let_go(std::move(level));
  levels.clear();
  min_length = std::max<std::size_t>(min_length, 1);
  min_count = std::max<std::size_t>(min_count, 1);
  if (max_length < min_length || word_ids.empty()) return true;

  const std::size_t word_count = *std::max_element(word_ids.begin(), word_ids.end()) + std::size_t{1};
  std::vector<std::uint32_t>& split_of_word = work->split_of_word;
  std::vector<std::uint32_t>& group_of_word = work->group_of_word;
  std::vector<bool>& is_start = work->is_start;
  std::vector<TokenFacts>& tokens = work->tokens;
  split_of_word.assign(word_count, none);
  group_of_word.assign(word_count, none);
  is_start.assign(word_ids.size(), false);
  tokens.resize(word_ids.size());
  for (std::size_t i = 0; i < word_ids.size(); ++i) tokens[i] = {word_ids[i], sentence_ends[i]};

  std::size_t kept = 0;
  StoredLevel level = single_words(word_ids, word_count, min_count, scratch);
  while (level.group_offsets.size() > 1) {
    const std::size_t length = level.length;
    if (length >= min_length) {
      kept += level.starts.size();
      if (kept > budget) {
        // The caller orders the windows instead, with memory of its own: what
        // was built here, the levels kept so far included, is freed for it
        // rather than kept beside it.
        *work = {};
        levels = {};
        return false;
      }
    }
    if (length == max_length) {
      levels.push_back(std::move(level));
      return true;
    }
    mark_starts(level, is_start, true);
    StoredLevel longer = longer_windows(level, tokens, is_start, min_count, split_of_word, group_of_word, scratch);
    mark_starts(level, is_start, false);
    std::fill(split_of_word.begin(), split_of_word.end(), none);
    if (length >= min_length) levels.push_back(std::move(level));
    else scratch.let_go(std::move(level));
    level = std::move(longer);
  }
  scratch.let_go(std::move(level));
  return true;
}

}  // namespace quillmark::core::stats::ngram::extension
