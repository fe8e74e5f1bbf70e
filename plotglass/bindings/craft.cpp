#include "plotglass/bindings/craft.hpp"

namespace plotglass::bindings::craft {

}  // namespace plotglass::bindings::craft
