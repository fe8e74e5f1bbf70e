/*
 * Answers every call with a value-initialised result, so the lists are empty and the numbers take
 * their default of 0; the parameters stay unnamed because the body uses none of them.
 */
#include "plotglass/structure/thematic_argument.hpp"

namespace plotglass::structure::thematic_argument {

ThematicArgumentResult track_thematic_argument(const std::vector<std::string>&,
                                               const std::vector<std::pair<std::string, double>>&,
                                               const std::vector<std::string>&,
                                               const std::vector<std::tuple<std::string, std::size_t, std::string>>&,
                                               std::string_view) {
  return {};
}

}  // namespace plotglass::structure::thematic_argument
