#include "quillmark/core/stats/counts.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/unicode/ascii.hpp"
#include "common/unicode/byte_scan.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::stats {
namespace {

// How many of eight ASCII bytes are White_Space: spaces and \t to \r. Each
// test works on all bytes at once and no sum carries into the next byte, as
// every byte is below 0x80.
int ascii_white_space_count(std::uint64_t bytes) {
  namespace scan = common::byte_scan;
  constexpr std::uint64_t lows = ~scan::highs;
  const std::uint64_t off_space = bytes ^ (scan::ones * ' ');
  const std::uint64_t space = ~(((off_space & lows) + lows) | off_space) & scan::highs;
  const std::uint64_t from_tab = (bytes + scan::ones * (0x80 - '\t')) & scan::highs;
  const std::uint64_t past_return = (bytes + scan::ones * (0x80 - '\r' - 1)) & scan::highs;
  return std::popcount(space | (from_tab & ~past_return));
}

}  // namespace

DocumentCounts document_counts(const parse::Document& document) {
  DocumentCounts counts;
  const std::string_view masked = document.masked;
  // Tallied in locals and by adding the White_Space test's result: a branch
  // on it would be mispredicted at nearly every space, and counters in the
  // result would be stored back at every byte.
  std::size_t characters = 0;
  std::size_t spaces = 0;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (std::size_t pos = paragraph.start; pos < paragraph.end;) {
      if (pos + 8 <= paragraph.end) {
        const std::uint64_t bytes = common::byte_scan::load8(masked, pos);
        if (!common::byte_scan::holds_non_ascii(bytes)) {
          characters += 8;
          spaces += static_cast<std::size_t>(ascii_white_space_count(bytes));
          pos += 8;
          continue;
        }
      }
      const auto byte = static_cast<unsigned char>(masked[pos]);
      bool space;
      if (byte < 0x80) {
        space = common::ascii::is_white_space(byte);
        ++pos;
      } else {
        const common::utf8::Decoded c = common::utf8::decode(masked, pos);
        space = common::unicode::is_white_space(c.code_point);
        pos += c.length;
      }
      ++characters;
      spaces += space ? 1 : 0;
    }
    counts.sentences += paragraph.sentences.size();
    for (const text::Sentence& sentence : paragraph.sentences) counts.words += sentence.tokens.size();
  }
  counts.characters = characters;
  counts.characters_no_spaces = characters - spaces;
  counts.paragraphs = document.paragraphs.size();
  counts.reading_minutes = static_cast<double>(counts.words) / 238.0;
  counts.speaking_minutes = static_cast<double>(counts.words) / 150.0;
  return counts;
}

LengthStats length_summary(std::span<const std::size_t> values) {
  LengthStats stats;
  if (values.empty()) return stats;
  std::vector<std::size_t> sorted(values.begin(), values.end());
  std::sort(sorted.begin(), sorted.end());
  const std::size_t count = sorted.size();
  const auto n = static_cast<double>(count);
  stats.count = count;
  stats.min = sorted.front();
  stats.max = sorted.back();
  double sum = 0;
  for (const std::size_t value : sorted) sum += static_cast<double>(value);
  stats.mean = sum / n;
  const std::size_t middle = count / 2;
  stats.median = count % 2 == 1
                     ? static_cast<double>(sorted[middle])
                     : (static_cast<double>(sorted[middle - 1]) + static_cast<double>(sorted[middle])) / 2;
  double squares = 0;
  for (const std::size_t value : sorted) {
    const double deviation = static_cast<double>(value) - stats.mean;
    squares += deviation * deviation;
  }
  stats.stdev = std::sqrt(squares / n);
  return stats;
}

}  // namespace quillmark::core::stats
