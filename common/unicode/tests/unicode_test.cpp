/*
 * Pins the UTF-8 helpers, the eight-byte scan and the Unicode property and case functions to exact
 * answers on small hand-picked inputs. Offsets given to and expected from the UTF-8 helpers count
 * bytes, not characters, so each expectation depends on the encoded lengths in its text. The tests
 * share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include "common/unicode/byte_scan.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "common/unicode/white_space.hpp"

namespace {

using namespace common;

TEST(Utf8, DecodesEachLengthAndBoundaries) {
  // The characters start at bytes 0, 1, 3 and 6 and the text is 10 bytes long. Offset 2 is thus
  // inside é, and offsets 4 and 5 are inside the ellipsis, which floors to 3 and ceils to 6.
  const std::string text = "a\xC3\xA9\xE2\x80\xA6\xF0\x9F\x98\x80";  // a é … 😀
  EXPECT_EQ(utf8::decode(text, 0).code_point, U'a');
  EXPECT_EQ(utf8::decode(text, 1).code_point, U'\u00E9');
  EXPECT_EQ(utf8::decode(text, 3).code_point, U'\u2026');
  EXPECT_EQ(utf8::decode(text, 6).code_point, U'\U0001F600');
  EXPECT_EQ(utf8::decode_before(text, 6).code_point, U'\u2026');
  EXPECT_EQ(utf8::char_count(text), 4u);
  EXPECT_FALSE(utf8::is_char_boundary(text, 2));
  EXPECT_EQ(utf8::floor_boundary(text, 5), 3u);
  EXPECT_EQ(utf8::ceil_boundary(text, 4), 6u);
}

TEST(Utf8, ExcerptKeepsShortTextsAndCutsLongOnesAtACharacterBoundary) {
  const std::string fits(utf8::excerpt_bytes, 'a');
  EXPECT_EQ(utf8::excerpt(fits), fits);
  // The dots come on top of the limit: one byte too many gives excerpt_bytes + 3 bytes.
  EXPECT_EQ(utf8::excerpt(fits + "b"), fits + "...");
  // A two-byte character straddling the limit is left out whole.
  const std::string straddling = std::string(utf8::excerpt_bytes - 1, 'a') + "\xC3\xA9";
  EXPECT_EQ(utf8::excerpt(straddling), std::string(utf8::excerpt_bytes - 1, 'a') + "...");
}

TEST(Utf8, StrayBytesReadAsOneReplacementCharacter) {
  // In turn: a lone continuation byte, a two-byte and a three-byte sequence cut short, an overlong
  // slash, and the surrogate U+D800.
  for (const std::string bad : {"\x80", "\xC3", "\xE2\x80", "\xC0\xAF", "\xED\xA0\x80"}) {
    const auto decoded = utf8::decode(bad, 0);
    EXPECT_EQ(decoded.code_point, utf8::replacement_character);
    // Length 1, even for a longer bad sequence, tells a stray byte from a real U+FFFD, which takes
    // three bytes; utf16_length in the tape relies on that difference.
    EXPECT_EQ(decoded.length, 1u);
  }
}

TEST(Utf8, Validity) {
  // The explicit length of 9 (1 + 1 + 3 + 4) keeps the bytes after the NUL, where a plain literal
  // would end at "a".
  EXPECT_TRUE(utf8::is_valid(std::string("a\0\xEF\xBF\xBD\xF0\x9F\x98\x80", 9)));  // NUL and U+FFFD are fine
  for (const std::string bad : {"a\x80", "\xC3", "x\xE2\x80", "\xC0\xAF", "\xED\xA0\x80"})
    EXPECT_FALSE(utf8::is_valid(bad)) << bad;
}

TEST(Utf8, AsciiRunEndsAtTheFirstNonAsciiByteOrTheEnd) {
  const std::string text = "0123456789abcdef\u00e9xyz";  // the 0xC3 at 16
  const struct {
    std::size_t pos, end, run_end;
  } cases[] = {{0, text.size(), 16}, {3, text.size(), 16}, {16, text.size(), 16}, {17, text.size(), 17},
               {18, text.size(), text.size()}, {0, 15, 15}, {0, 16, 16}, {9, 9, 9}};
  // A start on a non-ASCII byte, lead (16) or continuation (17), gives an empty run, and a run
  // never passes `end`, even with ASCII beyond it.
  for (const auto& c : cases) EXPECT_EQ(utf8::ascii_run_end(text, c.pos, c.end), c.run_end) << c.pos << " " << c.end;
}

TEST(ByteScan, FindsEachByteAtEachPlaceAndNoOther) {
  for (const unsigned target : {0x00u, 0x01u, 0x22u, 0x2Eu, 0x7Fu, 0x80u, 0xFFu}) {
    // Fills one away from the target leave a difference of 0x01 in many cases, the smallest that
    // must not count as a match.
    for (const unsigned fill : {0x00u, 0x01u, 0x02u, 0x7Fu, 0x80u, 0xFFu, target ^ 1u, target + 1u, target - 1u}) {
      // Compared as a byte, since target + 1 for 0xFF is 0x100, which is stored as 0x00.
      if ((fill & 0xFFu) == target) continue;
      std::string bytes(8, static_cast<char>(fill));
      EXPECT_FALSE(byte_scan::holds(byte_scan::load8(bytes, 0), static_cast<unsigned char>(target))) << target << " " << fill;
      // Every place is tried because a borrow in the subtraction runs from lower bytes into higher
      // ones.
      for (std::size_t place = 0; place < 8; ++place) {
        std::string with = bytes;
        with[place] = static_cast<char>(target);
        EXPECT_TRUE(byte_scan::holds(byte_scan::load8(with, 0), static_cast<unsigned char>(target)))
            << target << " " << fill << " " << place;
      }
    }
  }
  // 0x7F and 0x80 are the two sides of the ASCII limit, here in the last byte of the word.
  EXPECT_FALSE(byte_scan::holds_non_ascii(byte_scan::load8("abcdefg\x7F", 0)));
  EXPECT_TRUE(byte_scan::holds_non_ascii(byte_scan::load8("abcdefg\x80", 0)));
}

TEST(Utf8, AppendRoundTrips) {
  // One code point for each encoded length, from one byte to four.
  for (char32_t cp : {U'a', U'\u00E9', U'\u2026', U'\U0001F600'}) {
    std::string out;
    utf8::append(out, cp);
    EXPECT_EQ(utf8::decode(out, 0).code_point, cp);
    EXPECT_EQ(out.size(), utf8::encoded_length(cp));
  }
}

TEST(Unicode, Properties) {
  EXPECT_TRUE(unicode::is_white_space(U'\u00A0'));
  EXPECT_TRUE(unicode::is_white_space(U'\u2003'));
  EXPECT_FALSE(unicode::is_white_space(U'\u180E'));
  EXPECT_TRUE(unicode::is_alphabetic(U'\u00E9'));
  // A combining accent is a mark but not alphabetic, while the precomposed é is a letter.
  EXPECT_FALSE(unicode::is_alphabetic(U'\u0301'));
  EXPECT_TRUE(unicode::is_mark(U'\u0301'));
  EXPECT_TRUE(unicode::is_numeric(U'\u00B2'));
  // Superscript two has a numeric value but is no decimal digit, so the two properties must stay
  // apart.
  EXPECT_FALSE(unicode::is_decimal_digit(U'\u00B2'));
  EXPECT_TRUE(unicode::is_uppercase(U'\u00C9'));
  EXPECT_TRUE(unicode::is_lowercase(U'\u00E9'));
  EXPECT_TRUE(unicode::is_punctuation(U'\u2019'));
  EXPECT_TRUE(unicode::is_connector_punctuation(U'_'));
  EXPECT_TRUE(unicode::is_connector_punctuation(U'\u203F'));
  EXPECT_FALSE(unicode::is_connector_punctuation(U'-'));
  EXPECT_TRUE(unicode::is_join_control(U'\u200D'));
  EXPECT_FALSE(unicode::is_join_control(U'\u200B'));
  EXPECT_TRUE(unicode::is_grapheme_extend(U'\u0301'));
  EXPECT_FALSE(unicode::is_grapheme_extend(U'e'));
  EXPECT_TRUE(unicode::changes_when_uppercased(U'\u00DF'));  // ß becomes SS
  EXPECT_TRUE(unicode::changes_when_uppercased(U'\u01C5'));  // title-case Dž
  EXPECT_FALSE(unicode::changes_when_uppercased(U'\u00C9'));
  EXPECT_FALSE(unicode::changes_when_uppercased(U':'));
  EXPECT_TRUE(unicode::is_printable(U' '));
  EXPECT_TRUE(unicode::is_printable(U'\u00E9'));
  // Invisible or unassignable kinds: controls, spaces other than U+0020, a format character, a
  // line separator, private use and a noncharacter.
  for (char32_t cp : {U'\u0007', U'\u007F', U'\u00A0', U'\u200B', U'\u2028', U'\uE000', U'\U0010FFFF'})
    EXPECT_FALSE(unicode::is_printable(cp)) << static_cast<std::uint32_t>(cp);
}

TEST(Unicode, TrimsWhiteSpaceAtBothEnds) {
  EXPECT_EQ(unicode::trim_white_space(" \u00A0\tmid dle\u2003\n"), "mid dle");
  EXPECT_EQ(unicode::trim_white_space("\u180Ex\u180E"), "\u180Ex\u180E");  // not White_Space
  EXPECT_EQ(unicode::trim_white_space(" \u3000 "), "");
}

TEST(Unicode, FullLowerCaseMapping) {
  EXPECT_EQ(unicode::to_lower("Hello WORLD"), "hello world");
  // The last sigma takes its final form because a letter precedes it and none follows; the first
  // does not.
  EXPECT_EQ(unicode::to_lower("\u03A3\u0391\u03A3"), "\u03C3\u03B1\u03C2");  // ΣΑΣ -> σας
  EXPECT_EQ(unicode::to_lower("\u0130"), "i\u0307");                          // İ
}

TEST(Unicode, PerCharacterLowerCaseHasNoContext) {
  std::string out;
  for (char32_t cp : {U'\u03A3', U'\u0391', U'\u03A3'}) unicode::append_lower(out, cp);
  // Each call sees one code point, so the last sigma stays U+03C3 where to_lower gives U+03C2.
  EXPECT_EQ(out, "\u03C3\u03B1\u03C3");
  // append_lower adds to what `out` already holds.
  out.clear();
  unicode::append_lower(out, U'\u0130');
  EXPECT_EQ(out, "i\u0307");
}

}  // namespace
