/*
 * Plain text becomes its own mask, without headings, breaks or dialogue; the other formats'
 * parsers supply a mask that must pass the UTF-8 check.
 */
#include "quillmark/core/parse/parse.hpp"

#include "quillmark/core/parse/masking.hpp"

namespace quillmark::core::parse {

ParsedText parse_text(std::string_view text, InputFormat format) {
  if (format == InputFormat::Plain) return ParsedText{std::string(text), {}, {}, std::nullopt};
  ParsedText parsed = format == InputFormat::Fountain ? parse_fountain(text) : parse_markdown(text);
  check_masked_utf8(parsed.masked);
  return parsed;
}

}  // namespace quillmark::core::parse
