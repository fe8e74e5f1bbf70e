#pragma once
// A light plural/possessive stemmer for normalised words.
#include <string>
#include <string_view>

namespace quillmark::core::text {

// The lemma of a normalised word (cities -> city, john's -> john).
std::string lemmatize(std::string_view word);

}  // namespace quillmark::core::text
