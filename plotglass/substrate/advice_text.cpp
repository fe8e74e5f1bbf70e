/*
 * Builds message texts in one left-to-right pass that pairs each placeholder with the next slot
 * and formats floats through fixed, which can also be called alone. A mismatch throws before
 * anything is returned, so a caller never receives a partly filled text.
 */
#include "plotglass/substrate/advice_text.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "common/unicode/ascii.hpp"

namespace plotglass::substrate::advice_text {

std::string fixed(double number, int decimals) {
  if (std::isnan(number)) return "NaN";
  if (std::isinf(number)) return number > 0 ? "inf" : "-inf";
  if (decimals < 0 || decimals > std::numeric_limits<double>::max_digits10)
    throw std::logic_error("unsupported number of decimals");
  // The largest finite double has 309 integer digits.
  std::array<char, 320 + std::numeric_limits<double>::max_digits10> buffer;
  // The longest output is a sign, 309 digits, a point and 17 decimals: 328 characters, within the
  // 337 of the buffer. A small negative keeps its sign, so -0.001 with 2 decimals gives "-0.00".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), number,
                                    std::chars_format::fixed, decimals);
  return std::string(buffer.data(), result.ptr);
}

std::string fill(std::string_view pattern, std::initializer_list<Slot> slots) {
  std::string out;
  out.reserve(pattern.size() + 16 * slots.size());
  auto slot = slots.begin();
  std::size_t pos = 0;
  while (pos < pattern.size()) {
    const std::size_t open = pattern.find('{', pos);
    if (open == std::string_view::npos) {
      out.append(pattern.substr(pos));
      break;
    }
    out.append(pattern.substr(pos, open - pos));
    // A closing brace outside a placeholder is copied as plain text, but an opening brace always
    // starts a placeholder, with no escape for a literal one.
    const std::size_t close = pattern.find('}', open);
    if (close == std::string_view::npos) throw std::logic_error("unclosed placeholder");
    if (slot == slots.end()) throw std::logic_error("more placeholders than slots");
    const std::string_view format = pattern.substr(open + 1, close - open - 1);
    if (format.empty()) {
      if (slot->kind_ == Slot::Kind::Integer)
        out.append(std::to_string(slot->integer_));
      else if (slot->kind_ == Slot::Kind::Text)
        out.append(slot->text_);
      else
        throw std::logic_error("a float needs a fixed number of decimals");
    } else {
      if (format.size() != 3 || format[0] != ':' || format[1] != '.' || !common::ascii::is_digit(format[2]))
        throw std::logic_error("unsupported placeholder");
      if (slot->kind_ != Slot::Kind::Float) throw std::logic_error("fixed decimals need a float");
      // One digit is accepted, so decimals stay within 0 to 9, inside the range fixed allows:
      // "{:.2}" with 0.125 gives "0.12".
      out.append(fixed(slot->number_, format[2] - '0'));
    }
    ++slot;
    pos = close + 1;
  }
  if (slot != slots.end()) throw std::logic_error("more slots than placeholders");
  return out;
}

}  // namespace plotglass::substrate::advice_text
