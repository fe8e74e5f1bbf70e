/*
 * Maps format names to InputFormat and builds the message for a name that has none. The message
 * shortens the name first, then escapes it, so control and combining characters appear as visible
 * escapes.
 */
#include "quillmark/core/parse/format.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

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

// Characters with a two-character escape.
constexpr std::pair<char32_t, std::string_view> short_escapes[] = {
    {U'"', "\\\""}, {U'\\', "\\\\"}, {U'\t', "\\t"}, {U'\r', "\\r"}, {U'\n', "\\n"}, {U'\0', "\\0"},
};

// The name between double quotes, with quotes, backslashes, the usual control
// characters and every unprintable or combining character escaped.
std::string quoted(std::string_view name) {
  std::string out = "\"";
  for (const auto [offset, cp, length] : common::utf8::chars(name)) {
    const auto short_escape = std::find_if(std::begin(short_escapes), std::end(short_escapes),
                                           [cp](const auto& entry) { return entry.first == cp; });
    if (short_escape != std::end(short_escapes))
      out += short_escape->second;
    else if (!common::unicode::is_printable(cp) || common::unicode::is_grapheme_extend(cp))
      append_code_point_escape(out, cp);
    else
      out.append(name.substr(offset, length));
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
  return "unknown format " + quoted(common::utf8::excerpt(name)) +
         ": expected \"markdown\", \"plain\", or \"fountain\"";
}

}  // namespace quillmark::core::parse
