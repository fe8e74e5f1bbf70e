#include "plotglass/bindings/continuity.hpp"

namespace plotglass::bindings::continuity {

}  // namespace plotglass::bindings::continuity
