#pragma once
// Binary search of a sorted range without a branch per step, for the searches
// made once per located finding: which way each step goes is a coin toss, and
// a mispredicted branch costs more than the step.
#include <cstddef>
#include <span>

namespace quillmark::core::sorted_search {

// As std::partition_point: the first element for which `before` is false,
// given that it holds for a prefix of `items` and for nothing after it.
template <class Item, class Before>
const Item* partition_point(std::span<const Item> items, Before before) {
  if (items.empty()) return items.data();
  // The answer stays within [first, first + count]; each step halves count
  // and moves first with a conditional move.
  const Item* first = items.data();
  std::size_t count = items.size();
  while (count > 1) {
    const std::size_t half = count / 2;
    first = before(first[half]) ? first + half : first;
    count -= half;
  }
  return before(*first) ? first + 1 : first;
}

}  // namespace quillmark::core::sorted_search
