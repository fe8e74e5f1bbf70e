#include "plotglass/structure/sentence_embedding.hpp"

#include "common/unicode/white_space.hpp"

namespace plotglass::structure::sentence_embedding {

std::vector<double> embed(std::string_view) { return {}; }


std::string_view first_n_words(std::string_view text, std::size_t n) {
  if (n == 0) return text.substr(0, 0);
  std::size_t position = 0;
  for (std::size_t seen = 0;;) {
    position = common::unicode::find_white_space(text, position, text.size());
    if (position == text.size()) return text;
    if (++seen == n) return text.substr(0, position);
    position += common::utf8::decode(text, position).length;
  }
}

}  // namespace plotglass::structure::sentence_embedding
