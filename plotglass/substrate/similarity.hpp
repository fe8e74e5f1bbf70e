#pragma once
// The cosine similarity of two vectors, dense or as word-weight maps.
#include <span>
#include <string>
#include <unordered_map>

namespace plotglass::substrate::similarity {

using WordWeights = std::unordered_map<std::string, double>;

// Cosine similarity of two word-weight maps; 0 when either has no length. The
// voice analyses compute the same cosine by word number, summing in the same
// order; this form is their reference.
// Public for its unit tests only.
double map_cosine_similarity(const WordWeights& a, const WordWeights& b);

// Cosine similarity of two vectors; 0 when they differ in length or a norm is 0.
double cosine_similarity(std::span<const double> a, std::span<const double> b);

}  // namespace plotglass::substrate::similarity
