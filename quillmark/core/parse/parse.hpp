#pragma once
// Format parsing: the input text becomes a masked copy of equal byte length in
// which markup is blanked, plus the headings, the paragraph breaks that no
// blank line marks, and (for screenplays) the dialogue lines.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "quillmark/core/parse/format.hpp"
#include "quillmark/core/span.hpp"

namespace quillmark::core::parse {

// One heading found by the parser.
struct Section {
  std::string title;      // Markdown: inline markup removed, single-spaced; Fountain: trimmed only
  std::size_t start = 0;  // byte range of the heading in the text
  std::size_t end = 0;
  std::uint8_t level = 1;  // 1 to 6

  friend bool operator==(const Section&, const Section&) = default;
};

struct ParsedText {
  // Same byte length as the text; markup bytes are spaces, line feeds are kept.
  std::string masked;
  std::vector<Section> sections;  // text order
  // Offsets where a paragraph must begin even without a blank line (Markdown
  // list items).
  std::vector<std::size_t> breaks;
  // The dialogue lines; present for Fountain only.
  std::optional<std::vector<span::Span>> dialogue;
};

ParsedText parse_text(std::string_view text, InputFormat format);

ParsedText parse_markdown(std::string_view text);
ParsedText parse_fountain(std::string_view text);

}  // namespace quillmark::core::parse
