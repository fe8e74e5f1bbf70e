#pragma once
// Filling the fixed templates of advice and message texts with numbers and
// words. A slot "{}" takes an unsigned integer (decimal digits) or a text
// (unchanged); a slot "{:.N}" takes a float, written with exactly N decimals,
// rounded from its exact binary value with a tie going to the even digit.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>

namespace plotglass::substrate::advice_text {

class Slot {
 public:
  template <std::unsigned_integral Integer>
  Slot(Integer number) : kind_(Kind::Integer), integer_(number) {}
  Slot(double number) : kind_(Kind::Float), number_(number) {}
  Slot(std::string_view text) : kind_(Kind::Text), text_(text) {}
  Slot(const std::string& text) : Slot(std::string_view(text)) {}
  Slot(const char* text) : Slot(std::string_view(text)) {}

 private:
  friend std::string fill(std::string_view pattern, std::initializer_list<Slot> slots);
  enum class Kind { Integer, Float, Text };
  Kind kind_;
  std::uint64_t integer_ = 0;
  double number_ = 0;
  std::string_view text_;
};

// Fills the slots of `pattern` in order. A slot whose kind does not fit its
// placeholder, or a count of slots that differs from the placeholders, is a
// programming error (std::logic_error).
std::string fill(std::string_view pattern, std::initializer_list<Slot> slots);

// `number` with exactly `decimals` digits after the point (none, and no point,
// for 0); NaN is written "NaN", infinities "inf" and "-inf".
std::string fixed(double number, int decimals);

// A fraction turned into a whole count for a text: rounded half away from
// zero, NaN and negative values giving 0, saturating at the largest Count.
template <std::unsigned_integral Count>
Count whole_count(double fraction) {
  if (!(fraction > 0)) return 0;
  const double rounded = std::round(fraction);
  // The largest Count may not be exactly representable: compare against 2^bits.
  constexpr double limit = static_cast<double>(std::numeric_limits<Count>::max() / 2 + 1) * 2.0;
  if (rounded >= limit) return std::numeric_limits<Count>::max();
  return static_cast<Count>(rounded);
}

}  // namespace plotglass::substrate::advice_text
