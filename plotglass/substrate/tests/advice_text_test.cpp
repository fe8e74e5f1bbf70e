/*
 * Pins down how numbers and text are put into advice sentences, and the two rounding rules
 * involved: printed decimals send ties to the even digit, while whole counts send them away from
 * zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "plotglass/substrate/advice_text.hpp"

namespace {

using namespace plotglass::substrate::advice_text;

TEST(AdviceText, FixedDecimalsRoundTheExactBinaryValueTiesToEven) {
  struct Case {
    double number;
    int decimals;
    const char* text;
  };
  // 0.125 and 0.375 are exact in binary, so they are true ties and go to the even digits 2 and 8.
  // A negative number that rounds to zero keeps its sign.
  const Case cases[] = {
      {30.5, 0, "30"},     {31.5, 0, "32"},  {0.125, 2, "0.12"}, {0.375, 2, "0.38"},
      {2.675, 2, "2.67"},  // stored just below 2.675
      {2.0, 1, "2.0"},     {-0.04, 1, "-0.0"}, {1e21, 0, "1000000000000000000000"},
      {std::nan(""), 2, "NaN"}, {-std::numeric_limits<double>::infinity(), 1, "-inf"},
  };
  for (const Case& c : cases) EXPECT_EQ(fixed(c.number, c.decimals), c.text) << c.number;
}

TEST(AdviceText, FillsSlotsInOrder) {
  EXPECT_EQ(fill("Scene {} averages {:.0} words; {:.1} in {}", {std::uint64_t{3}, 30.5, 2.25, "total"}),
            "Scene 3 averages 30 words; 2.2 in total");
  EXPECT_EQ(fill("Tone: {} -> {}", {"", "calm"}), "Tone:  -> calm");
}

TEST(AdviceText, MismatchedSlotsAreProgrammingErrors) {
  // The four cases are a number in a plain slot, text in a decimals slot, too few values and too
  // many.
  EXPECT_THROW(fill("{}", {1.5}), std::logic_error);
  EXPECT_THROW(fill("{:.1}", {"text"}), std::logic_error);
  EXPECT_THROW(fill("{} {}", {"one"}), std::logic_error);
  EXPECT_THROW(fill("{}", {"one", "two"}), std::logic_error);
}

TEST(AdviceText, WholeCountsRoundHalfAwayFromZeroAndSaturate) {
  struct Case {
    double fraction;
    std::uint32_t count;
  };
  // 4294967294.5 rounds up to exactly the largest 32-bit count, and 4294967296 is the first whole
  // number past it. Negative numbers and NaN give 0.
  const Case cases[] = {
      {85.5, 86}, {2.5, 3}, {2.49, 2}, {-3.0, 0}, {-0.5, 0}, {std::nan(""), 0},
      {4294967294.5, 4294967295u}, {4294967296.0, 4294967295u}, {1e300, 4294967295u},
  };
  for (const Case& c : cases) EXPECT_EQ(whole_count<std::uint32_t>(c.fraction), c.count) << c.fraction;
  EXPECT_EQ(whole_count<std::uint64_t>(1e300), std::numeric_limits<std::uint64_t>::max());
}

}  // namespace
