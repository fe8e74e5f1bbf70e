#include "common/unicode/ascii.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>

namespace {

using namespace common;

// Each class of `c`, which holds the byte `b` (or, past a byte, is in none),
// against <cctype>.
template <class C>
void expect_classes_as_c_locale(C c, int b) {
  EXPECT_EQ(ascii::is_upper(c), std::isupper(b) != 0) << b;
  EXPECT_EQ(ascii::is_lower(c), std::islower(b) != 0) << b;
  EXPECT_EQ(ascii::is_letter(c), std::isalpha(b) != 0) << b;
  EXPECT_EQ(ascii::is_digit(c), std::isdigit(b) != 0) << b;
  EXPECT_EQ(ascii::is_alphanumeric(c), std::isalnum(b) != 0) << b;
  EXPECT_EQ(ascii::is_printable(c), std::isprint(b) != 0) << b;
  EXPECT_EQ(ascii::is_punctuation(c), std::ispunct(b) != 0) << b;
  EXPECT_EQ(ascii::is_white_space(c), std::isspace(b) != 0) << b;
  EXPECT_EQ(ascii::is_white_space_but_vertical_tab(c), std::isspace(b) != 0 && b != '\v') << b;
}

TEST(Ascii, ClassesAgreeWithTheCLocaleOnEveryByteOfEachType) {
  ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  for (int b = 0; b < 256; ++b) {
    expect_classes_as_c_locale(static_cast<char>(b), b);  // negative from 0x80 on where char is signed
    expect_classes_as_c_locale(static_cast<unsigned char>(b), b);
    expect_classes_as_c_locale(static_cast<char32_t>(b), b);
  }
}

TEST(Ascii, CodePointsPastAByteAreInNoClass) {
  // The byte 0x80 stands in for "in no class": a class that kept only the low
  // byte of a code point would take U+0141 for 'A' or U+0120 for a space.
  for (const char32_t high : {0x100u, 0xFF00u, 0x10000u}) {
    for (int b = 0; b < 128; ++b) {
      SCOPED_TRACE(static_cast<unsigned>(high + b));
      expect_classes_as_c_locale(static_cast<char32_t>(high + b), 0x80);
    }
  }
}

TEST(Ascii, CaseMappingAgreesWithTheCLocaleOnEveryByte) {
  ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  for (int b = 0; b < 256; ++b) {
    EXPECT_EQ(static_cast<unsigned char>(ascii::to_lower(static_cast<char>(b))), std::tolower(b)) << b;
    EXPECT_EQ(static_cast<unsigned char>(ascii::to_upper(static_cast<char>(b))), std::toupper(b)) << b;
  }
  std::string text = "Caf\xC3\x89 AND z";
  ascii::lower_in_place(text);
  EXPECT_EQ(text, "caf\xC3\x89 and z");
}

}  // namespace
