#pragma once
// The end of the process for a programming error: a fixed table or pattern of
// the add-on that does not build. Such a failure cannot depend on any input.
#include <string_view>

namespace plotglass::substrate::fatal {

// Writes `message` and a newline to standard error, then aborts.
[[noreturn]] void stop(std::string_view message) noexcept;

}  // namespace plotglass::substrate::fatal
