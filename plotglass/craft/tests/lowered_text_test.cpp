#include <gtest/gtest.h>

#include "plotglass/craft/lowered_text.hpp"

namespace {

using plotglass::craft::lowered_text::LoweredText;

TEST(LoweredText, OffsetsAfterAResizedCharacterMapBack) {
  // "İ" (2 bytes) lowers to "i" and U+0307 (3 bytes).
  const LoweredText dotted("A\u0130bc");
  EXPECT_EQ(dotted.text(), "ai\u0307bc");
  EXPECT_EQ(dotted.original_start(1), 1u);
  EXPECT_EQ(dotted.original_start(2), 1u);  // inside the lowered "İ"
  EXPECT_EQ(dotted.original_start(4), 3u);
  EXPECT_EQ(dotted.original_end(2), 3u);  // after the "i" of "İ": the whole "İ"
  EXPECT_EQ(dotted.original_end(6), 5u);
  EXPECT_EQ(dotted.original_start(6), 5u);

  // The Kelvin sign (3 bytes) lowers to a plain "k".
  const LoweredText kelvin("\u212Aey \u212Aey");
  EXPECT_EQ(kelvin.text(), "key key");
  EXPECT_EQ(kelvin.original_start(4), 6u);
  EXPECT_EQ(kelvin.original_end(7), 11u);
  EXPECT_EQ(kelvin.original_end(0), 0u);

  const LoweredText plain("\u00C9t\u00E9 ABC");
  EXPECT_EQ(plain.text(), "\u00E9t\u00E9 abc");
  EXPECT_EQ(plain.original_start(6), 6u);
}

}  // namespace
