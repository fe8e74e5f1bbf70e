/*
 * Compares number vectors by angle and trims long text by counting white space, while embed
 * supplies an empty vector that scores 0 against any other.
 */
#include "plotglass/structure/sentence_embedding.hpp"

#include <cmath>

#include "common/unicode/white_space.hpp"

namespace plotglass::structure::sentence_embedding {

std::vector<double> embed(std::string_view) { return {}; }

double cosine_similarity(std::span<const double> a, std::span<const double> b) {
  if (a.size() != b.size()) return 0.0;
  double dot = 0.0;
  double norm_a = 0.0;
  double norm_b = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    dot += a[i] * b[i];
    norm_a += a[i] * a[i];
    norm_b += b[i] * b[i];
  }
  const double norms = std::sqrt(norm_a) * std::sqrt(norm_b);
  // Two empty vectors pass the size check and arrive here with norms of 0; the test avoids
  // dividing 0 by 0.
  return norms == 0.0 ? 0.0 : dot / norms;
}

std::string_view first_n_words(std::string_view text, std::size_t n) {
  if (n == 0) return text.substr(0, 0);
  std::size_t position = 0;
  for (std::size_t seen = 0;;) {
    position = common::unicode::find_white_space(text, position, text.size());
    if (position == text.size()) return text;
    if (++seen == n) return text.substr(0, position);
    // A white space character can take several bytes in UTF-8, so the step is its decoded length.
    position += common::utf8::decode(text, position).length;
  }
}

}  // namespace plotglass::structure::sentence_embedding
