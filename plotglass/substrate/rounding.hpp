#pragma once
// Rounding of the analyses' measures: half away from zero at a fixed number
// of decimals, by scaling with a power of ten.
#include <cmath>

namespace plotglass::substrate {

inline double round_to(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

}  // namespace plotglass::substrate
