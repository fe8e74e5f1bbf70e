#pragma once
// The input formats a document can be given in, and their option names.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quillmark::core::parse {

enum class InputFormat : std::uint8_t { Plain, Markdown, Fountain };

// "plain", "markdown" or "fountain", exact bytes; anything else has no format.
std::optional<InputFormat> format_from_name(std::string_view name);

// The error text for a format name that is none of the three:
// unknown format "xml": expected "markdown", "plain", or "fountain"
// (a long name is quoted by its excerpt).
std::string unknown_format_message(std::string_view name);

}  // namespace quillmark::core::parse
