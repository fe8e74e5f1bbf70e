#pragma once
// Reading the structure family's embedded data tables: one row a line, cells
// separated by tabs. A malformed row is a programming error that stops the
// process.
#include <cstddef>
#include <string_view>
#include <vector>

namespace plotglass::structure::table_rows {

// The rows of `blob`, each split into exactly `columns` cells.
std::vector<std::vector<std::string_view>> rows(std::string_view blob, std::size_t columns);

// A cell read as a number or a flag.
double to_double(std::string_view cell);
unsigned to_unsigned(std::string_view cell);
// "true" or "false".
bool to_bool(std::string_view cell);

}  // namespace plotglass::structure::table_rows
