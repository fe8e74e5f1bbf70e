/*
 * Runs small screenplays through the Fountain parser and compares masks, headings and dialogue
 * ranges with expected values. Since blanking keeps byte length and line feeds, the spaces in an
 * expected mask show what was taken for markup. Many inputs begin with a line feed, which supplies
 * the blank line that some elements need before them.
 */
#include <gtest/gtest.h>

#include "quillmark/core/parse/fountain.hpp"
#include "quillmark/core/parse/parse.hpp"

namespace {

using namespace quillmark::core::parse;
using quillmark::core::span::Span;

ParsedText fountain(std::string_view text) { return parse_text(text, InputFormat::Fountain); }

std::vector<std::string> section_titles(const ParsedText& parsed) {
  std::vector<std::string> titles;
  for (const Section& section : parsed.sections) titles.push_back(section.title);
  return titles;
}

TEST(Fountain, TitlePage) {
  const ParsedText parsed = fountain("Title: A Long Night\nAuthor: someone\n\nAction here.");
  EXPECT_EQ(parsed.masked, std::string(19, ' ') + "\n" + std::string(15, ' ') + "\n\nAction here.");
  EXPECT_TRUE(parsed.sections.empty());

  EXPECT_EQ(fountain("Version 2: notes\n\nText").masked, "Version 2: notes\n\nText");
  // Without a blank line the title page runs to the text's end and takes a line without a colon
  // with it.
  EXPECT_EQ(fountain("Draft Date: May\nNo blank line").masked, "               \n             ");
}

TEST(Fountain, SceneHeadingsAndSections) {
  const ParsedText parsed = fountain(
      "Intro.\n\nINT. HOUSE - DAY\n\nint. house\n\n.ROOFTOP\n\n..not forced\n\nEXT\n\nI/E CAR\n"
      "Under action:\nEXT. FIELD\n\n## Act Two\n######## Deep\n");
  // The forced heading loses its dot in the title. Two dots, a bare EXT, and EXT. FIELD, which has
  // no blank line before it, stay action.
  EXPECT_EQ(section_titles(parsed),
            (std::vector<std::string>{"INT. HOUSE - DAY", "int. house", "ROOFTOP", "I/E CAR", "Act Two", "Deep"}));
  // Scene headings get level 2; a section takes its number of hashes, cut to 6 for the eight here.
  const std::vector<std::uint8_t> levels = {2, 2, 2, 2, 2, 6};
  for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(parsed.sections[i].level, levels[i]) << i;
  EXPECT_EQ(parsed.sections[0].start, 8u);
  EXPECT_EQ(parsed.sections[0].end, 24u);
  EXPECT_NE(parsed.masked.find("..not forced"), std::string::npos);
  EXPECT_NE(parsed.masked.find("EXT\n"), std::string::npos);
  EXPECT_NE(parsed.masked.find("EXT. FIELD"), std::string::npos);
  EXPECT_EQ(parsed.masked.find("Act Two"), std::string::npos);
}

TEST(Fountain, Transitions) {
  const struct {
    std::string text;
    bool blanked;
  } cases[] = {
      {"\nCUT TO:\n", true},
      {"\nCut to:\n", false},
      {"Action.\nSMASH CUT TO:\n", true},
      {"\n> FADE OUT\n", true},
      {"\n>\n", true},
      {"\n\u00C9CRAN TO:\n", true},
      {"\nSTRA\u00DFE TO:\n", false},  // ß upper-cases to SS
  };
  for (const auto& c : cases) {
    const ParsedText parsed = fountain(c.text);
    EXPECT_EQ(parsed.masked == c.text, !c.blanked) << c.text;
  }
}

// A cue makes "Hi." the one dialogue line. A leading @ admits the mixed-case Anna, but needs a
// name after it; digits alone are no cue.
TEST(Fountain, CharacterCuesNeedABlankLineBeforeAndTextAfter) {
  const struct {
    std::string text;
    bool cue;
  } cases[] = {
      {"\nJOHN\nHi.", true},
      {"\nJOHN (V.O.)\nHi.", true},
      {"\nMARY ^\nHi.", true},
      {"\n@Anna\nHi.", true},
      {"\nJOHN\n\nHi.", false},
      {"Action.\nJOHN\nHi.", false},
      {"\nJohn\nHi.", false},
      {"\nNOTE:\nHi.", false},
      {"\n@ \nHi.", false},
      {"\n42\nHi.", false},
  };
  for (const auto& c : cases) {
    const ParsedText parsed = fountain(c.text);
    EXPECT_EQ(parsed.dialogue->size(), c.cue ? 1u : 0u) << c.text;
  }
}

TEST(Fountain, DialogueAndParentheticals) {
  const std::string text = "\nJOHN\n  (quietly)\n  Hello there\n(beat)\nGo _now_.\n\nAfter.";
  const ParsedText parsed = fountain(text);
  EXPECT_EQ(parsed.masked, "\n    \n           \n  Hello there\n      \nGo  now .\n\nAfter.");
  ASSERT_TRUE(parsed.dialogue.has_value());
  // The ranges leave out indents and parentheticals but keep inner markup: the first spoken line
  // starts at 18 and its words at 20, while [39, 48) covers all nine bytes of "Go _now_.".
  EXPECT_EQ(*parsed.dialogue, (std::vector<Span>{{20, 31}, {39, 48}}));
  EXPECT_TRUE(parsed.breaks.empty());
}

TEST(Fountain, DialogueRunsToTheNextBlankLine) {
  const ParsedText parsed = fountain("\nMARY\nWait.\nINT. HOUSE - DAY\n\nINT. YARD\n");
  // The scene heading directly under "Wait." is the second dialogue line; the one after the blank
  // line becomes a section.
  EXPECT_EQ(parsed.dialogue->size(), 2u);
  EXPECT_EQ(section_titles(parsed), std::vector<std::string>{"INT. YARD"});
}

// With a closing < only the markers go and the words stay; a line with > alone is a transition and
// is blanked whole.
TEST(Fountain, ActionMarkers) {
  const struct {
    std::string text;
    std::string masked;
  } cases[] = {
      {"> THE END <", "  THE END  "},
      {"!JOHN walks.", " JOHN walks."},
      {"He *really* _ran_.", "He  really   ran ."},
      {"===", "   "},
      {"= A synopsis", "            "},
  };
  for (const auto& c : cases) EXPECT_EQ(fountain(c.text).masked, c.masked) << c.text;
}

TEST(Fountain, NotesAndBoneyard) {
  const struct {
    std::string text;
    std::string masked;
  } cases[] = {
      {"He runs [[fast?]] home.", "He runs           home."},
      {"[[note]] then text", "                  "},
      {"Start [[never closed\nstill note", "Start               \n          "},
      {"A /* cut\nthis */ B", "A       \n        B"},
      {"x /*/ gone", "x     gone"},
  };
  for (const auto& c : cases) EXPECT_EQ(fountain(c.text).masked, c.masked) << c.text;
}

TEST(Fountain, MaskDelimitedSearchesTheInputText) {
  // A boneyard inside a note is still found after the note was blanked.
  const std::string text = "a [[ b /* c ]] d */ e";
  std::string masked = text;
  mask_delimited(text, masked, "[[", "]]");
  mask_delimited(text, masked, "/*", "*/");
  EXPECT_EQ(masked, "a                   e");
}

}  // namespace
