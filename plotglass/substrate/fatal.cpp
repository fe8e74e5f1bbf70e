/*
 * Writes a message to standard error and aborts, flushing in between because std::abort need not
 * flush open streams.
 */
#include "plotglass/substrate/fatal.hpp"

#include <cstdio>
#include <cstdlib>

namespace plotglass::substrate::fatal {

void stop(std::string_view message) noexcept {
  std::fwrite(message.data(), 1, message.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
  std::abort();
}

}  // namespace plotglass::substrate::fatal
