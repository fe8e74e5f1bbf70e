#include "quillmark/core/stats/ngram_order.hpp"

#include <algorithm>
#include <limits>

namespace quillmark::core::stats::ngram::order {

namespace {

constexpr std::uint32_t none = std::numeric_limits<std::uint32_t>::max();

// Stable counting sort of `order` by key[position] (keys below `key_count`).
void sort_by_key(std::vector<std::uint32_t>& order, const std::vector<std::uint32_t>& key, std::size_t key_count,
                 std::vector<std::uint32_t>& scratch, std::vector<std::uint32_t>& counts) {
  counts.assign(key_count + 1, 0);
  for (const std::uint32_t position : order) ++counts[key[position] + 1];
  for (std::size_t k = 1; k <= key_count; ++k) counts[k] += counts[k - 1];
  scratch.resize(order.size());
  for (const std::uint32_t position : order) scratch[counts[key[position]]++] = position;
  order.swap(scratch);
}

// The windows of a text in the order of their words, with what is needed to
// tell how many words two neighbours share.
class WindowOrder {
 public:
  WindowOrder(std::span<const std::uint32_t> word_ids, std::span<const std::uint32_t> sentence_ends,
              std::size_t longest)
      : size_(word_ids.size()), remaining_(size_) {
    for (std::size_t i = 0; i < size_; ++i)
      remaining_[i] = static_cast<std::uint32_t>(std::min<std::size_t>(sentence_ends[i] - i, longest));
    rank_windows(word_ids, longest);
    share_with_previous();
  }

  std::size_t size() const { return size_; }
  // The window starts in the order of their words (ties in no particular order).
  const std::vector<std::uint32_t>& order() const { return order_; }
  // Words (at most the longest length) the window at order()[k] shares with
  // the one at order()[k - 1]; 0 for k = 0.
  const std::vector<std::uint32_t>& shared() const { return shared_; }
  // Words from each start to its sentence's end, at most the longest length.
  const std::vector<std::uint32_t>& remaining() const { return remaining_; }

 private:
  // ranks_[r][i]: the rank of the words of [i, i + min(2^r, remaining)), 1 up
  // (0 stands for "no words", which sorts first).
  void rank_windows(std::span<const std::uint32_t> word_ids, std::size_t longest) {
    std::vector<std::uint32_t> rank(size_);
    std::uint32_t rank_count = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      rank[i] = word_ids[i] + 1;
      rank_count = std::max(rank_count, rank[i] + 1);
    }
    order_.resize(size_);
    for (std::size_t i = 0; i < size_; ++i) order_[i] = static_cast<std::uint32_t>(i);
    std::vector<std::uint32_t> scratch;
    std::vector<std::uint32_t> counts;
    sort_by_key(order_, rank, rank_count, scratch, counts);
    ranks_.push_back(rank);
    std::vector<std::uint32_t> second(size_);
    for (std::size_t half = 1; half < longest; half *= 2) {
      const std::vector<std::uint32_t>& first = ranks_.back();
      for (std::size_t i = 0; i < size_; ++i) second[i] = half < remaining_[i] ? first[i + half] : 0;
      // Sorted by the first half already; a stable sort by the second, then
      // by the first again, orders by both.
      sort_by_key(order_, second, rank_count, scratch, counts);
      sort_by_key(order_, first, rank_count, scratch, counts);
      std::vector<std::uint32_t> next(size_);
      std::uint32_t current = 0;
      for (std::size_t k = 0; k < size_; ++k) {
        const std::uint32_t i = order_[k];
        if (k == 0 || first[i] != first[order_[k - 1]] || second[i] != second[order_[k - 1]]) ++current;
        next[i] = current;
      }
      rank_count = current + 1;
      ranks_.push_back(std::move(next));
      if (!ties_can_split(2 * half)) break;
    }
  }

  // Whether two windows ranked equal over `covered` words may still differ
  // further on: later steps would change nothing otherwise.
  bool ties_can_split(std::size_t covered) const {
    const std::vector<std::uint32_t>& rank = ranks_.back();
    for (std::size_t k = 1; k < size_; ++k) {
      const std::uint32_t a = order_[k - 1];
      const std::uint32_t b = order_[k];
      if (rank[a] == rank[b] && remaining_[a] > covered) return true;
    }
    return false;
  }

  // Equal ranks at a step mean equal words over that step's windows (of equal
  // length), so the shared words are found by descending the steps. The ranks
  // of one start at every step lie side by side (`table`), one cache line for
  // all the steps.
  std::uint32_t shared_words(const std::vector<std::uint32_t>& table, std::size_t steps, std::uint32_t a,
                             std::uint32_t b) const {
    std::uint32_t shared = 0;
    for (std::size_t r = steps; r-- > 0;) {
      if (shared >= remaining_[a] || shared >= remaining_[b]) break;
      const std::uint32_t x = a + shared;
      const std::uint32_t y = b + shared;
      if (table[x * steps + r] != table[y * steps + r]) continue;
      shared += std::min<std::uint32_t>(std::uint32_t{1} << r, remaining_[x]);
    }
    return std::min({shared, remaining_[a], remaining_[b]});
  }

  void share_with_previous() {
    const std::size_t steps = ranks_.size();
    std::vector<std::uint32_t> table(size_ * steps);
    for (std::size_t r = 0; r < steps; ++r) {
      for (std::size_t i = 0; i < size_; ++i) table[i * steps + r] = ranks_[r][i];
    }
    ranks_.clear();
    ranks_.shrink_to_fit();
    shared_.assign(size_, 0);
    for (std::size_t k = 1; k < size_; ++k) shared_[k] = shared_words(table, steps, order_[k - 1], order_[k]);
  }

  std::size_t size_;
  std::vector<std::uint32_t> remaining_;
  std::vector<std::vector<std::uint32_t>> ranks_;
  std::vector<std::uint32_t> order_;
  std::vector<std::uint32_t> shared_;
};

// The indices k (from `from` on) of `values` grouped by their value, at most
// `longest`: bucket v holds items[offsets[v]] to items[offsets[v + 1] - 1].
struct Buckets {
  std::vector<std::uint32_t> offsets;
  std::vector<std::uint32_t> items;

  std::span<const std::uint32_t> bucket(std::size_t value) const {
    return std::span(items).subspan(offsets[value], offsets[value + 1] - offsets[value]);
  }
};

Buckets buckets_by(const std::vector<std::uint32_t>& values, std::size_t longest, std::size_t from) {
  Buckets buckets;
  buckets.offsets.assign(longest + 2, 0);
  for (std::size_t k = from; k < values.size(); ++k) ++buckets.offsets[values[k] + 1];
  for (std::size_t v = 1; v < buckets.offsets.size(); ++v) buckets.offsets[v] += buckets.offsets[v - 1];
  buckets.items.resize(values.size() - from);
  std::vector<std::uint32_t> next(buckets.offsets.begin(), buckets.offsets.end() - 1);
  for (std::size_t k = from; k < values.size(); ++k) buckets.items[next[values[k]]++] = static_cast<std::uint32_t>(k);
  return buckets;
}

}  // namespace

void visit_ordered_windows(std::span<const std::uint32_t> word_ids, std::span<const std::uint32_t> sentence_ends,
                           std::size_t min_length, std::size_t max_length, std::size_t min_count, Handed handed,
                           const LevelVisit& visit) {
  const WindowOrder windows(word_ids, sentence_ends, max_length);
  const std::vector<std::uint32_t>& order = windows.order();
  const std::size_t n = windows.size();
  // A window becomes a run of its own at the length of its remaining words;
  // neighbours join when the length falls to the words they share.
  std::vector<std::uint32_t> remaining_in_order(n);
  for (std::size_t k = 0; k < n; ++k) remaining_in_order[k] = windows.remaining()[order[k]];
  const auto arrivals = buckets_by(remaining_in_order, max_length, 0);
  const auto joins = buckets_by(windows.shared(), max_length, 1);

  // Runs of the order: run_end[first] and run_first[last] for each live run.
  std::vector<std::uint32_t> run_end(n, none);
  std::vector<std::uint32_t> run_first(n, none);
  std::vector<std::uint32_t> changed_at(n, none);
  std::vector<std::uint32_t> touched;
  WindowLevel changed;
  changed.ordered_starts = order;
  for (std::size_t length = max_length; length >= min_length; --length) {
    touched.clear();
    for (const std::uint32_t k : arrivals.bucket(length)) {
      run_end[k] = k;
      run_first[k] = k;
      touched.push_back(k);
    }
    for (const std::uint32_t k : joins.bucket(length)) {
      const std::uint32_t first = run_first[k - 1];
      const std::uint32_t last = run_end[k];
      run_end[first] = last;
      run_first[last] = first;
      touched.push_back(first);
    }
    changed.length = length;
    changed.runs.clear();
    if (handed == Handed::every_group) {
      // Every live run: walk the order from run to run.
      for (std::uint32_t k = 0; k < n;) {
        const std::uint32_t last = run_end[k];
        if (last == none || run_first[last] != k) {
          ++k;
          continue;
        }
        if (last - k + 1 >= min_count) changed.runs.push_back({k, last});
        k = last + 1;
      }
      visit(changed);
      if (length == 1) break;
      continue;
    }
    for (const std::uint32_t first : touched) {
      // A run joined again later at this length has another first now.
      const std::uint32_t last = run_end[first];
      if (run_first[last] != first || changed_at[first] == length) continue;
      changed_at[first] = static_cast<std::uint32_t>(length);
      if (last - first + 1 >= min_count) changed.runs.push_back({first, last});
    }
    visit(changed);
    if (length == 1) break;
  }
}

}  // namespace quillmark::core::stats::ngram::order
