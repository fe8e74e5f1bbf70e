/*
 * Checks how build_document picks the format: a known name or none gives a Document, an unknown
 * name an UnknownFormat whose message quotes the name with special characters escaped.
 */
#include <gtest/gtest.h>

#include <variant>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/parse/format.hpp"

namespace {

using namespace quillmark::core::parse;

TEST(InputFormat, NamesAreExactAndAbsentMeansMarkdown) {
  const auto format_of = [](std::optional<std::string_view> name) {
    auto built = build_document("Hello there.", name);
    return std::get<Document>(built).format;
  };
  EXPECT_EQ(format_of(std::nullopt), InputFormat::Markdown);
  EXPECT_EQ(format_of("markdown"), InputFormat::Markdown);
  EXPECT_EQ(format_of("plain"), InputFormat::Plain);
  EXPECT_EQ(format_of("fountain"), InputFormat::Fountain);
}

TEST(InputFormat, UnknownNameFailsWithItsMessage) {
  for (const char* name : {"Markdown", "PLAIN", "xml", ""}) {
    auto built = build_document("Hello there.", std::string_view(name));
    // A failed assertion leaves the test before std::get can throw on the wrong alternative.
    ASSERT_TRUE(std::holds_alternative<UnknownFormat>(built)) << name;
    EXPECT_EQ(std::get<UnknownFormat>(built).message,
              "unknown format \"" + std::string(name) + "\": expected \"markdown\", \"plain\", or \"fountain\"");
  }
}

TEST(InputFormat, MessageEscapesTheName) {
  const struct {
    std::string name;
    std::string quoted;
  } cases[] = {
      {"a\"b\\c", R"("a\"b\\c")"},
      {"it's", R"("it's")"},
      {std::string("t\tr\rn\n0\0", 8), R"("t\tr\rn\n0\0")"},
      {"bell\x07", R"("bell\u{7}")"},
      {"caf\u00E9", "\"caf\u00E9\""},
      {"e\u0301", R"("e\u{301}")"},      // combining acute
      {"a\u00A0b", R"("a\u{a0}b")"},     // no-break space
      {"zw\u200Bj", R"("zw\u{200b}j")"},  // zero-width space (format character)
  };
  for (const auto& c : cases)
    EXPECT_EQ(unknown_format_message(c.name),
              "unknown format " + c.quoted + ": expected \"markdown\", \"plain\", or \"fountain\"");
}

}  // namespace
