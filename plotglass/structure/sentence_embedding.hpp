#pragma once
// Sentence embeddings for the analyses that can compare a manuscript with
// descriptions by meaning. No sentence-embedding model is built into the
// add-on: every text embeds to the empty vector, so those comparisons find
// nothing to compare and the analyses fall back to their keyword and
// heuristic methods.
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace plotglass::structure::sentence_embedding {

// The embedding of `text`: always empty here.
std::vector<double> embed(std::string_view text);

// Cosine similarity; 0 when the vectors differ in length or a norm is 0.
double cosine_similarity(std::span<const double> a, std::span<const double> b);

// What an embedding reads of a long text: the prefix that ends just before its
// n-th White_Space character (every one counts, runs included), or the whole
// text when it has fewer.
std::string_view first_n_words(std::string_view text, std::size_t n);

}  // namespace plotglass::structure::sentence_embedding
