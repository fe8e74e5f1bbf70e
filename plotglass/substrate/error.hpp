#pragma once
// The add-on's own error: what an analysis reports when it cannot answer.
#include <string>

namespace plotglass::substrate::error {

struct Error {
  enum class Kind { InvalidInput, AnalysisFailed };
  Kind kind;
  std::string text;

  static Error invalid_input(std::string text) { return {Kind::InvalidInput, std::move(text)}; }
  static Error analysis_failed(std::string text) { return {Kind::AnalysisFailed, std::move(text)}; }
};

// "invalid input: <text>" or "analysis failed: <text>".
std::string to_string(const Error& error);

}  // namespace plotglass::substrate::error
