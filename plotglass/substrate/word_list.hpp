#pragma once
// Reading the word lists compiled into the library: one entry a line, fields
// separated by a tab. The views point into the embedded bytes, which live as
// long as the process.
#include <string_view>
#include <utility>
#include <vector>

namespace plotglass::substrate::word_list {

// The non-empty lines, in order.
inline std::vector<std::string_view> lines(std::string_view blob) {
  std::vector<std::string_view> out;
  while (!blob.empty()) {
    const std::size_t end = blob.find('\n');
    const std::string_view line = blob.substr(0, end);
    if (!line.empty()) out.push_back(line);
    if (end == std::string_view::npos) break;
    blob.remove_prefix(end + 1);
  }
  return out;
}

// The text before and after the first tab; the second is empty without one.
inline std::pair<std::string_view, std::string_view> fields(std::string_view line) {
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) return {line, {}};
  return {line.substr(0, tab), line.substr(tab + 1)};
}

}  // namespace plotglass::substrate::word_list
