/*
 * Divides the dot product of two vectors by the product of their lengths, and gives 0 where that
 * quotient would have no meaning. For the maps {a: 3, b: 4} and {a: 1} that is 3 / (5 * 1) = 0.6.
 */
#include "plotglass/substrate/similarity.hpp"

#include <cmath>

namespace plotglass::substrate::similarity {

double cosine_similarity(std::span<const double> a, std::span<const double> b) {
  if (a.size() != b.size()) return 0.0;
  double dot = 0.0;
  double squares_a = 0.0;
  double squares_b = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    dot += a[i] * b[i];
    squares_a += a[i] * a[i];
    squares_b += b[i] * b[i];
  }
  // Taking the roots before multiplying keeps large sums in range: 1e200 times 1e200 would
  // overflow, while their roots multiply to 1e200.
  const double norms = std::sqrt(squares_a) * std::sqrt(squares_b);
  return norms == 0.0 ? 0.0 : dot / norms;
}

double map_cosine_similarity(const WordWeights& a, const WordWeights& b) {
  if (a.empty() && b.empty()) return 0.0;
  // Only shared words add to the dot product: look the smaller map's words up
  // in the larger one.
  const WordWeights& smaller = a.size() <= b.size() ? a : b;
  const WordWeights& larger = a.size() <= b.size() ? b : a;
  double dot = 0.0;
  for (const auto& [word, weight] : smaller) {
    if (const auto other = larger.find(word); other != larger.end()) dot += weight * other->second;
  }
  const auto norm = [](const WordWeights& map) {
    double squares = 0.0;
    for (const auto& entry : map) squares += entry.second * entry.second;
    return std::sqrt(squares);
  };
  const double norms = norm(a) * norm(b);
  // This also covers one empty map, whose norm is 0.
  if (norms < 1e-10) return 0.0;
  return dot / norms;
}

}  // namespace plotglass::substrate::similarity
