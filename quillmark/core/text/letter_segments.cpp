#include "quillmark/core/text/letter_segments.hpp"

#include <unicode/uchar.h>

#include <array>
#include <bit>
#include <cstdint>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/text/word_break.hpp"

namespace quillmark::core::text {
namespace {

// What each ASCII character can do inside a word, from its Word_Break value.
// ASCII has no extenders, joiners, regional indicators, Hebrew or katakana,
// so only the letter, number and mid-word rules can join its characters.
enum Role : std::uint8_t {
  separate = 0,              // joins no letter or digit on either side
  letter = 1 << 0,           // ALetter
  number = 1 << 1,           // Numeric
  connector = 1 << 2,        // ExtendNumLet
  between_letters = 1 << 3,  // MidLetter, MidNumLet, Single_Quote
  between_numbers = 1 << 4,  // MidNum, MidNumLet, Single_Quote
  space = 1 << 5,            // WSegSpace: joins the next space, which may carry extenders
};
constexpr std::uint8_t word_part = letter | number | connector;

using RoleTable = std::array<std::uint8_t, 128>;

const RoleTable& roles() {
  static const RoleTable table = [] {
    RoleTable values{};
    for (char32_t cp = 0; cp < 128; ++cp) {
      switch (common::unicode::word_break(cp)) {
        case U_WB_ALETTER: values[cp] = letter; break;
        case U_WB_NUMERIC: values[cp] = number; break;
        case U_WB_EXTENDNUMLET: values[cp] = connector; break;
        case U_WB_MIDLETTER: values[cp] = between_letters; break;
        case U_WB_MIDNUM: values[cp] = between_numbers; break;
        case U_WB_MIDNUMLET:
        case U_WB_SINGLE_QUOTE: values[cp] = between_letters | between_numbers; break;
        case U_WB_WSEGSPACE: values[cp] = space; break;
        default: values[cp] = separate;
      }
    }
    return values;
  }();
  return table;
}

// Where the walk may restart: a separate character or a space, followed by
// an ASCII character (so no extender attaches to it) that is not a further
// space, or by the end. Its segment then holds no letter and ends with it, and
// nothing before it changes how the text after it is cut.
bool is_restart(std::string_view text, const RoleTable& role, std::size_t pos, std::size_t end) {
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (byte >= 0x80 || (role[byte] != separate && role[byte] != space)) return false;
  if (pos + 1 == end) return true;
  const auto next = static_cast<unsigned char>(text[pos + 1]);
  return next < 0x80 && !(role[byte] == space && role[next] == space);
}

// The end of the run of word parts (letters, digits, connectors) that starts
// at `pos`; `has_letter` is set when the run holds a letter. Eight bytes are
// classified at a time and the run's end is read from the resulting bit mask:
// a byte-by-byte loop mispredicts its exit at the end of nearly every word.
std::size_t word_part_run_end(const RoleTable& role, std::string_view text, std::size_t pos, std::size_t end,
                              bool& has_letter) {
  for (; pos + 8 <= end; pos += 8) {
    unsigned parts = 0;    // bit k: byte pos + k is a word part
    unsigned letters = 0;  // bit k: byte pos + k is a letter
    for (unsigned k = 0; k < 8; ++k) {
      const std::uint8_t current = role[static_cast<unsigned char>(text[pos + k])];
      parts |= static_cast<unsigned>((current & word_part) != 0) << k;
      letters |= static_cast<unsigned>(current == letter) << k;
    }
    const int run = std::countr_one(parts);
    has_letter |= (letters & ((1u << run) - 1)) != 0;
    if (run < 8) return pos + static_cast<std::size_t>(run);
  }
  for (; pos < end; ++pos) {
    const std::uint8_t current = role[static_cast<unsigned char>(text[pos])];
    if (!(current & word_part)) break;
    has_letter |= current == letter;
  }
  return pos;
}

// The one-pass route over an all-ASCII range.
void ascii_letter_segments(std::string_view text, std::size_t pos, std::size_t end, std::vector<common::ByteRange>& out) {
  const RoleTable& role = roles();
  const auto role_at = [&](std::size_t at) { return role[static_cast<unsigned char>(text[at])]; };
  while (pos < end) {
    // Anything but a letter, digit or connector is a segment without letters.
    if (!(role_at(pos) & word_part)) {
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    bool has_letter = false;
    while (true) {
      pos = word_part_run_end(role, text, pos, end, has_letter);
      if (pos == end) break;
      // A mid-word mark joins only between two letters or two digits.
      const std::uint8_t last = role_at(pos - 1);
      const std::uint8_t mid = last == letter ? between_letters : last == number ? between_numbers : 0;
      if (!(role_at(pos) & mid) || pos + 1 == end || role_at(pos + 1) != last) break;
      pos += 2;
    }
    if (has_letter) out.push_back({start, pos});
  }
}

bool has_letter(std::string_view segment) {
  for (std::size_t pos = 0; pos < segment.size();) {
    const common::utf8::Decoded c = common::utf8::decode(segment, pos);
    if (common::unicode::is_alphabetic(c.code_point)) return true;
    pos += c.length;
  }
  return false;
}

void general_letter_segments(std::string_view text, std::size_t start, std::size_t end, std::vector<common::ByteRange>& out) {
  WordBoundaries boundaries(text, start, end);
  for (std::size_t from = start, to; boundaries.next(to); from = to)
    if (has_letter(text.substr(from, to - from))) out.push_back({from, to});
}

}  // namespace

void letter_segments(std::string_view text, std::size_t start, std::size_t end, std::vector<common::ByteRange>& out) {
  const RoleTable& role = roles();
  std::size_t pos = start;
  while (pos < end) {
    const std::size_t non_ascii = common::utf8::ascii_run_end(text, pos, end);
    if (non_ascii == end) {
      ascii_letter_segments(text, pos, end, out);
      return;
    }
    // Only the stretch from just after the last restart before the non-ASCII
    // character up to the first restart after it needs the general walk.
    std::size_t general_start = non_ascii;
    while (general_start > pos && !is_restart(text, role, general_start - 1, end)) --general_start;
    ascii_letter_segments(text, pos, general_start, out);
    std::size_t general_end = non_ascii;
    while (general_end < end && !is_restart(text, role, general_end, end)) ++general_end;
    general_letter_segments(text, general_start, general_end, out);
    pos = general_end;
  }
}

}  // namespace quillmark::core::text
