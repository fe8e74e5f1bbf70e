/*
 * Pins down what parse_text makes of Markdown: a masked copy of the same length, in which markup
 * is blanked to spaces and line feeds stay, with the sections found in headings and the breaks
 * left by list markers. Tables of input and expected mask run through expect_masks; tests that
 * also need sections or breaks call parse_text themselves. The last test shows that plain input
 * passes through unchanged.
 */
#include <gtest/gtest.h>

#include "quillmark/core/parse/markdown.hpp"
#include "quillmark/core/parse/parse.hpp"

namespace {

using namespace quillmark::core::parse;

struct MaskCase {
  const char* name;
  std::string input;
  std::string masked;
};

void expect_masks(const std::vector<MaskCase>& cases) {
  for (const auto& c : cases) {
    // Masking keeps the byte count, so a fixture whose two sides differ in length is itself
    // miscounted, and this message says so.
    EXPECT_EQ(c.input.size(), c.masked.size()) << "bad fixture " << c.name;
    EXPECT_EQ(parse_text(c.input, InputFormat::Markdown).masked, c.masked) << c.name;
  }
}

Section section(std::string title, std::size_t start, std::size_t end, std::uint8_t level) {
  return Section{std::move(title), start, end, level};
}

TEST(MarkdownBlocks, FrontMatter) {
  // Dashes close with --- or with ..., but the latter does not close +++. In the CRLF case the
  // first two carriage returns are blanked with their lines, and the one after the closing dashes
  // stays.
  expect_masks({
      {"closed by ---", "---\ntitle: x\n---\nBody", "   \n        \n   \nBody"},
      {"closed by ...", "---\ntitle: x\n...\nBody", "   \n        \n   \nBody"},
      {"trailing blanks and CRLF", "--- \r\nk: v\r\n---\r\nBody", "     \n     \n   \r\nBody"},
      {"no closing line: an underline without a pending line", "---\nBody", "   \nBody"},
      {"+++ is not closed by ...", "+++\nx\n...", "+++\nx\n..."},
      {"+++ closed by +++", "+++\nx\n+++\nBody", "   \n \n   \nBody"},
  });
}

TEST(MarkdownBlocks, IndentedFrontMatterIsAHeadingUnderUnderlines) {
  // The leading space rules out front matter. So "title: x" at bytes 5 to 13 is an ordinary text
  // line, and the dashes after it make it a level 2 heading.
  const ParsedText parsed = parse_text(" ---\ntitle: x\n---\n", InputFormat::Markdown);
  EXPECT_EQ(parsed.masked, "    \n        \n   \n");
  EXPECT_EQ(parsed.sections, std::vector<Section>{section("title: x", 5, 13, 2)});
}

TEST(MarkdownBlocks, Fences) {
  // A fence closes on a run at least as long as the opening one with no text after it: four
  // backticks pass over three and end at five.
  expect_masks({
      {"four backticks outlast three, close at five", "````\ncode\n```\nstill\n`````\nafter",
       "    \n    \n   \n     \n     \nafter"},
      {"a closing run followed by text does not close", "```js\ncode\n``` x\nmore\n```\nafter",
       "     \n    \n     \n    \n   \nafter"},
      {"tildes, with a blank line inside", "~~~\n# not a heading\n\n~~~~\nafter", "   \n               \n\n    \nafter"},
      {"unclosed fence runs to the end", "```\nall\ngone", "   \n   \n    "},
  });
  EXPECT_TRUE(parse_text("```\n# no heading\n```", InputFormat::Markdown).sections.empty());
}

TEST(MarkdownBlocks, AtxHeadings) {
  const struct {
    std::string line;
    // Closing number signs are dropped even when they touch the last word, so "# C#" leaves "C".
    // Inline markup is taken out as well.
    std::string title;
    std::uint8_t level;
  } headings[] = {
      {"# Title", "Title", 1},
      {"## Title ##", "Title", 2},
      {"# C#", "C", 1},
      {"###### Six", "Six", 6},
      {"  #\tTabbed", "Tabbed", 1},
      {"#", "", 1},
      {"# A *big*  [day](x)", "A big day", 1},
  };
  for (const auto& h : headings) {
    const ParsedText parsed = parse_text(h.line + "\nBody", InputFormat::Markdown);
    // The section starts at the number sign and leaves out the indent: the line with the tab spans
    // bytes 2 to 10, without its line feed.
    const std::size_t start = h.line.find('#');
    EXPECT_EQ(parsed.sections, std::vector<Section>{section(h.title, start, h.line.size(), h.level)}) << h.line;
    EXPECT_EQ(parsed.masked, std::string(h.line.size(), ' ') + "\nBody") << h.line;
  }
  expect_masks({
      {"seven number signs are text", "####### seven", "####### seven"},
      {"a number sign before a word is text", "#hashtag", "#hashtag"},
  });
}

TEST(MarkdownBlocks, SetextUnderlines) {
  const ParsedText equals = parse_text("Head *line*\n===\nBody", InputFormat::Markdown);
  EXPECT_EQ(equals.sections, std::vector<Section>{section("Head line", 0, 11, 1)});
  EXPECT_EQ(equals.masked, "           \n   \nBody");

  const ParsedText dashes = parse_text("Sub\n--\n", InputFormat::Markdown);
  EXPECT_EQ(dashes.sections, std::vector<Section>{section("Sub", 0, 3, 2)});

  expect_masks({
      {"a single hyphen under text is text", "Text\n-", "Text\n-"},
      {"a hyphen and a space is an empty list item", "Text\n- ", "Text\n  "},
      {"three asterisks after text are a thematic break", "Text\n***", "Text\n   "},
      {"an underline after a blank line is only blanked", "Text\n\n===", "Text\n\n   "},
  });
  EXPECT_TRUE(parse_text("Text\n\n===", InputFormat::Markdown).sections.empty());
}

TEST(MarkdownBlocks, SetextTitleKeepsMarkersAsWritten) {
  // The underline turns the line before it into a title, bullet included, whereas emphasis marks
  // are taken out of a title.
  const ParsedText parsed = parse_text("- item\n---", InputFormat::Markdown);
  EXPECT_EQ(parsed.sections, std::vector<Section>{section("- item", 0, 6, 2)});
  EXPECT_EQ(parsed.masked, "      \n   ");
}

TEST(MarkdownBlocks, ThematicBreaksAndTables) {
  // The line of mixed marks is no break, so its two asterisks are blanked as emphasis around the
  // hyphen, which stays.
  expect_masks({
      {"spaced asterisks", "* * *\nText", "     \nText"},
      {"underscores", "___\nText", "   \nText"},
      {"mixed marks are a text line", "*-*\nText", " - \nText"},
      {"table rows", "| a | b |\n|---|---|\nText", "         \n         \nText"},
      {"a pipe inside a line is prose", "a | b", "a | b"},
  });
}

TEST(MarkdownBlocks, ListAndQuoteMarkers) {
  const struct {
    const char* name;
    std::string input;
    std::string masked;
    // Byte offsets just after list markers, where the item's text begins. "- [x] done" breaks at
    // 6, past the bullet's 2 bytes and the box's 4. The two bullets on consecutive lines break at
    // 2 and 8, since the second line starts at 6.
    std::vector<std::size_t> breaks;
  } cases[] = {
      {"task box", "- [x] done", "      done", {6}},
      {"open task box", "* [ ] todo", "      todo", {6}},
      {"no space after the hyphen", "-[x] done", "-[x] done", {}},
      {"bullets on consecutive lines", "- one\n+ two", "  one\n  two", {2, 8}},
      {"nine-digit ordered item", "123456789. x", "           x", {11}},
      {"ten digits are text", "1234567890. x", "1234567890. x", {}},
      {"ordered with a parenthesis", "2) two", "   two", {3}},
      {"quote markers make no break", "> quoted\n>  more", "  quoted\n   more", {}},
      {"nested quote and bullet", "> - a", "    a", {4}},
      {"bullet inside bullet", "- - a", "    a", {2, 4}},
  };
  for (const auto& c : cases) {
    const ParsedText parsed = parse_text(c.input, InputFormat::Markdown);
    EXPECT_EQ(parsed.masked, c.masked) << c.name;
    EXPECT_EQ(parsed.breaks, c.breaks) << c.name;
  }
}

TEST(MarkdownBlocks, Comments) {
  // A comment carries over line ends, and an unclosed one blanks the rest. In the last case a
  // comment opened inside the fence would therefore blank "Text" too.
  expect_masks({
      {"comment inside a line", "a <!-- b --> *c*", "a             c "},
      {"comment over three lines", "a <!-- x\ny\nz --> b *c*", "a       \n \n      b  c "},
      {"no heading inside a comment", "<!--\n# not\n-->\nText", "    \n     \n   \nText"},
      {"unclosed comment runs to the end", "a <!-- b\nc", "a       \n "},
      {"a comment never opens inside a fence", "```\n<!--\n```\nText", "   \n    \n   \nText"},
  });
}

TEST(MarkdownInline, MaskingTable) {
  // A bare web address runs up to white space, so its full stop goes too: 13 bytes and a space on
  // each side make 15. Underscores inside a word stay, while the pairs around "init" go. A
  // backslash is blanked before an asterisk and kept before a letter. An unclosed backtick run
  // loses only its marks.
  expect_masks({
      {"inline link keeps its text", "[link *text*](http://x.y) end", " link *text*              end"},
      {"reference link", "see [text][ref] now", "see  text" + std::string(7, ' ') + "now"},
      {"image is blanked whole", "![alt](x.png) after", std::string(14, ' ') + "after"},
      {"incomplete image: the bracket is still a link", "![alt] x", "![alt] x"},
      {"footnote reference", "word[^1] next", "word     next"},
      {"html tag and autolink", "<b>bold</b> <http://x.y>", "   bold                 "},
      {"not a tag", "a < b > c", "a < b > c"},
      {"code span", "use `a *b*` here", "use" + std::string(9, ' ') + "here"},
      {"double backticks around one", "``a ` b`` c", "          c"},
      {"unclosed code run", "a ``b", "a   b"},
      {"emphasis", "*a* **b** _c_", " a    b    c "},
      {"snake_case stays", "snake_case __init__", "snake_case   init  "},
      {"strike-through", "~~gone~~ ~one", "  gone   ~one"},
      {"escapes", "\\*star\\q \\\\", " *star\\q  \\"},
      {"bare web address with its full stop", "see http://x.y/z. Next", "see" + std::string(15, ' ') + "Next"},
      {"secure web address", "https://a.b", "           "},
      {"scheme alone is too short", "http:/", "http:/"},
      {"upper-case scheme is prose", "HTTP://x", "HTTP://x"},
  });
}

TEST(MarkdownInline, NeverReadsPastTheText) {
  // Marks at the very end of a heading title: the byte after them does not
  // exist, so they match nothing.
  const struct {
    std::string line;
    std::string title;
  } cases[] = {
      {"# see [a]", "see [a]"},
      {"# end\\", "end\\"},
      {"# tail_", "tail"},
      {"# wave ~", "wave ~"},
      {"# bang !", "bang !"},
      {"# note [^", "note [^"},
      {"# open <", "open <"},
  };
  // No line feed follows, so the title ends where the text ends. at(0) throws when no section was
  // found, which fails the test.
  for (const auto& c : cases)
    EXPECT_EQ(parse_text(c.line, InputFormat::Markdown).sections.at(0).title, c.title) << c.line;
}

TEST(MarkdownBlocks, TrimmingKeepsWholeCharacters) {
  // "à" ends in the byte 0xA0 and "Å" in 0x85, the low bytes of two White_Space
  // characters; a no-break space and an ideographic space are real White_Space.
  const ParsedText parsed =
      parse_text("# Voil\u00E0\n\nTitle \u00C5\n===\n# x\u00A0\u3000\n", InputFormat::Markdown);
  // Stops the test on a wrong count, since the lines below index the list unchecked.
  ASSERT_EQ(parsed.sections.size(), 3u);
  EXPECT_EQ(parsed.sections[0].title, "Voil\u00E0");
  EXPECT_EQ(parsed.sections[1].title, "Title \u00C5");
  EXPECT_EQ(parsed.sections[2].title, "x");
}

TEST(PlainText, KeepsEveryByte) {
  const std::string text = "# Head\n- *item* [x](y)\n```\n";
  const ParsedText parsed = parse_text(text, InputFormat::Plain);
  EXPECT_EQ(parsed.masked, text);
  EXPECT_TRUE(parsed.sections.empty());
  EXPECT_TRUE(parsed.breaks.empty());
  EXPECT_FALSE(parsed.dialogue.has_value());
}

}  // namespace
