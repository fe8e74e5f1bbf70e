#include "quillmark/core/parse/format.hpp"

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"

namespace quillmark::core::parse {
namespace {

void append_code_point_escape(std::string& out, char32_t cp) {
  constexpr char digits[] = "0123456789abcdef";
  char hex[8];
  int count = 0;
  do {
    hex[count++] = digits[cp & 0xF];
    cp >>= 4;
  } while (cp != 0);
  out += "\\u{";
  while (count > 0) out.push_back(hex[--count]);
  out += '}';
}

// The name between double quotes, with quotes, backslashes, the usual control
// characters and every unprintable or combining character escaped.
std::string quoted(std::string_view name) {
  std::string out = "\"";
  for (const auto [offset, cp, length] : common::utf8::chars(name)) {
    switch (cp) {
      case U'"': out += "\\\""; break;
      case U'\\': out += "\\\\"; break;
      case U'\t': out += "\\t"; break;
      case U'\r': out += "\\r"; break;
      case U'\n': out += "\\n"; break;
      case U'\0': out += "\\0"; break;
      default:
        if (!common::unicode::is_printable(cp) || common::unicode::is_grapheme_extend(cp))
          append_code_point_escape(out, cp);
        else
          out.append(name.substr(offset, length));
    }
  }
  out += '"';
  return out;
}

}  // namespace

std::optional<InputFormat> format_from_name(std::string_view name) {
  if (name == "plain") return InputFormat::Plain;
  if (name == "markdown") return InputFormat::Markdown;
  if (name == "fountain") return InputFormat::Fountain;
  return std::nullopt;
}

std::string unknown_format_message(std::string_view name) {
  return "unknown format " + quoted(name) + ": expected \"markdown\", \"plain\", or \"fountain\"";
}

}  // namespace quillmark::core::parse
