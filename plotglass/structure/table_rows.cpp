/*
 * Splits embedded tables into cells and converts single cells, stopping the process on the first
 * one that doesn't fit. The cells from rows are views, so they are usable only while the text
 * behind the blob lives. The caller picks the conversion for each column, so a bad number or flag
 * surfaces there and not in rows.
 */
#include "plotglass/structure/table_rows.hpp"

#include <charconv>
#include <string>

#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::structure::table_rows {
namespace {

[[noreturn]] void malformed(std::string_view cell) {
  substrate::fatal::stop("malformed structure data cell: '" + std::string(cell) + "'");
}

template <typename Number>
Number to_number(std::string_view cell) {
  Number number{};
  const auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), number);
  // Both checks are needed: an empty cell sets the error code, while "3x" parses as 3 and is
  // caught only by its unread rest.
  if (error != std::errc() || end != cell.data() + cell.size()) malformed(cell);
  return number;
}

}  // namespace

std::vector<std::vector<std::string_view>> rows(std::string_view blob, std::size_t columns) {
  std::vector<std::vector<std::string_view>> out;
  for (std::string_view line : substrate::word_list::lines(blob)) {
    std::vector<std::string_view>& cells = out.emplace_back();
    while (true) {
      const std::size_t tab = line.find('\t');
      cells.push_back(line.substr(0, tab));
      if (tab == std::string_view::npos) break;
      line.remove_prefix(tab + 1);
    }
    // At least one cell was pushed above, so front() is valid; it identifies the row in the
    // message.
    if (cells.size() != columns) malformed(cells.front());
  }
  return out;
}

double to_double(std::string_view cell) { return to_number<double>(cell); }

unsigned to_unsigned(std::string_view cell) { return to_number<unsigned>(cell); }

bool to_bool(std::string_view cell) {
  if (cell == "true") return true;
  if (cell == "false") return false;
  malformed(cell);
}

}  // namespace plotglass::structure::table_rows
