#include "plotglass/bindings/structure.hpp"

namespace plotglass::bindings::structure {

}  // namespace plotglass::bindings::structure
