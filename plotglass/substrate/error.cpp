/*
 * Puts a fixed prefix, chosen by the error's kind, before its unchanged text.
 */
#include "plotglass/substrate/error.hpp"

namespace plotglass::substrate::error {

std::string to_string(const Error& error) {
  const char* prefix = error.kind == Error::Kind::InvalidInput ? "invalid input: " : "analysis failed: ";
  return prefix + error.text;
}

}  // namespace plotglass::substrate::error
