#include "plotglass/substrate/slug.hpp"

#include "common/unicode/ascii.hpp"

namespace plotglass::substrate::slug {

std::string slug(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pending_dash = false;
  for (const char c : text) {
    if (common::ascii::is_alphanumeric(c)) {
      if (pending_dash && !out.empty()) out.push_back('-');
      pending_dash = false;
      out.push_back(common::ascii::to_lower(c));
    } else {
      // Bytes of non-ASCII characters are never ASCII, so a byte walk sees
      // every other character as a run of such bytes.
      pending_dash = true;
    }
  }
  return out.empty() ? "untitled" : out;
}

}  // namespace plotglass::substrate::slug
