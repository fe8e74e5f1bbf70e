#include "quillmark/core/stats/ngram.hpp"

#include <algorithm>
#include <bit>
#include <limits>

namespace quillmark::core::stats::ngram {

namespace {

constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

// Numbers distinct 64-bit keys 0, 1, 2... in order of first sight: an open
// addressing table with linear probing, sized once for the keys to come.
class KeyNumbering {
 public:
  explicit KeyNumbering(std::size_t expected_keys)
      : shift_(64 - std::bit_width(std::max<std::size_t>(expected_keys * 2, 2) - 1)),
        keys_(std::size_t{1} << (64 - shift_)),
        numbers_(keys_.size(), none) {}

  std::uint32_t number(std::uint64_t key) {
    const std::size_t mask = keys_.size() - 1;
    std::size_t slot = (key * 0x9E3779B97F4A7C15ull) >> shift_;
    while (numbers_[slot] != none) {
      if (keys_[slot] == key) return numbers_[slot];
      slot = (slot + 1) & mask;
    }
    keys_[slot] = key;
    numbers_[slot] = count_;
    return count_++;
  }

  std::uint32_t count() const { return count_; }

 private:
  int shift_;
  std::vector<std::uint64_t> keys_;
  std::vector<std::uint32_t> numbers_;
  std::uint32_t count_ = 0;
};

// The recurring windows of one length in text order, each with its group.
struct Windows {
  std::vector<std::uint32_t> starts;
  std::vector<std::uint32_t> groups;
};

// Keeps the windows whose group has at least `min_count` of them, numbering
// the kept groups afresh in order of their first window.
Windows keep_recurring(Windows windows, std::uint32_t group_count, std::size_t min_count,
                       std::vector<std::uint32_t>& sizes) {
  sizes.assign(group_count, 0);
  for (const std::uint32_t group : windows.groups) ++sizes[group];
  std::vector<std::uint32_t> renumbered(group_count, none);
  std::uint32_t kept_groups = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < windows.starts.size(); ++i) {
    const std::uint32_t group = windows.groups[i];
    if (sizes[group] < min_count) continue;
    if (renumbered[group] == none) renumbered[group] = kept_groups++;
    windows.starts[kept] = windows.starts[i];
    windows.groups[kept] = renumbered[group];
    ++kept;
  }
  windows.starts.resize(kept);
  windows.groups.resize(kept);
  sizes.assign(kept_groups, 0);
  for (const std::uint32_t group : windows.groups) ++sizes[group];
  return windows;
}

Windows single_words(std::span<const std::uint32_t> word_ids, std::size_t min_count, std::vector<std::uint32_t>& sizes) {
  Windows windows;
  windows.starts.resize(word_ids.size());
  windows.groups.assign(word_ids.begin(), word_ids.end());
  for (std::size_t i = 0; i < word_ids.size(); ++i) windows.starts[i] = static_cast<std::uint32_t>(i);
  const std::uint32_t word_count = word_ids.empty() ? 0 : *std::max_element(word_ids.begin(), word_ids.end()) + 1;
  return keep_recurring(std::move(windows), word_count, min_count, sizes);
}

// The windows one token longer than `shorter` (of `length` tokens) that can
// recur: both of their `length`-token windows recur and they stay inside
// their sentence.
Windows longer_windows(const Windows& shorter, std::size_t length, std::span<const std::uint32_t> word_ids,
                       std::span<const std::uint32_t> sentence_ends, std::size_t min_count,
                       std::vector<std::uint32_t>& sizes) {
  Windows longer;
  KeyNumbering numbering(shorter.starts.size());
  for (std::size_t i = 0; i + 1 < shorter.starts.size(); ++i) {
    const std::uint32_t start = shorter.starts[i];
    if (shorter.starts[i + 1] != start + 1 || start + length >= sentence_ends[start]) continue;
    const std::uint64_t key = (std::uint64_t{shorter.groups[i]} << 32) | word_ids[start + length];
    longer.starts.push_back(start);
    longer.groups.push_back(numbering.number(key));
  }
  return keep_recurring(std::move(longer), numbering.count(), min_count, sizes);
}

WindowLevel stored_level(const Windows& windows, std::size_t length, const std::vector<std::uint32_t>& sizes) {
  WindowLevel level;
  level.length = length;
  level.group_offsets.resize(sizes.size() + 1, 0);
  for (std::size_t g = 0; g < sizes.size(); ++g) level.group_offsets[g + 1] = level.group_offsets[g] + sizes[g];
  std::vector<std::uint32_t> next(level.group_offsets.begin(), level.group_offsets.end() - 1);
  level.starts.resize(windows.starts.size());
  for (std::size_t i = 0; i < windows.starts.size(); ++i) level.starts[next[windows.groups[i]]++] = windows.starts[i];
  return level;
}

}  // namespace

std::vector<WindowLevel> recurring_windows(std::span<const std::uint32_t> word_ids,
                                           std::span<const std::uint32_t> sentence_ends, std::size_t min_length,
                                           std::size_t max_length, std::size_t min_count) {
  min_length = std::max<std::size_t>(min_length, 1);
  min_count = std::max<std::size_t>(min_count, 1);
  std::vector<WindowLevel> levels;
  if (max_length < min_length) return levels;
  std::vector<std::uint32_t> sizes;
  Windows windows = single_words(word_ids, min_count, sizes);
  for (std::size_t length = 1; !windows.starts.empty(); ++length) {
    if (length >= min_length) levels.push_back(stored_level(windows, length, sizes));
    if (length == max_length) break;
    windows = longer_windows(windows, length, word_ids, sentence_ends, min_count, sizes);
  }
  return levels;
}

}  // namespace quillmark::core::stats::ngram
