#pragma once
// Stable ordering of (label, score) pairs, highest score first.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace plotglass::substrate::sort_by_score {

// Equal scores keep their relative order. A NaN score compares as equal to
// anything it meets, which std::stable_sort would not allow (its ordering
// must be strict and weak); this merge sort takes from the right run only on a
// strictly greater score, so it stays well defined for any scores.
template <typename Label>
void sort_by_score_desc(std::vector<std::pair<Label, double>>& pairs) {
  const std::size_t size = pairs.size();
  if (size < 2) return;
  std::vector<std::pair<Label, double>> buffer(size);
  std::vector<std::pair<Label, double>>* from = &pairs;
  std::vector<std::pair<Label, double>>* to = &buffer;
  for (std::size_t width = 1; width < size; width *= 2) {
    for (std::size_t left = 0; left < size; left += 2 * width) {
      const std::size_t middle = std::min(left + width, size);
      const std::size_t right_end = std::min(left + 2 * width, size);
      std::size_t i = left;
      std::size_t j = middle;
      std::size_t out = left;
      while (i < middle && j < right_end)
        (*to)[out++] = (*from)[j].second > (*from)[i].second ? std::move((*from)[j++]) : std::move((*from)[i++]);
      while (i < middle) (*to)[out++] = std::move((*from)[i++]);
      while (j < right_end) (*to)[out++] = std::move((*from)[j++]);
    }
    std::swap(from, to);
  }
  if (from != &pairs) pairs = std::move(*from);
}

}  // namespace plotglass::substrate::sort_by_score
