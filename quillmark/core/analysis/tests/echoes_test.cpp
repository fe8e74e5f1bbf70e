/*
 * Checks name detection and the search for echoes, which are nearby repeats of a lemma. The echo
 * tests go through echoes_of, which builds the document and replaces spans by the text they cover,
 * so that expectations read as words. Distances are differences of token positions counted through
 * the whole text, across sentence ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/analysis/tests/document_fixture.hpp"

namespace quillmark::core::analysis {
namespace {

using testing::covered;
using testing::document_of;
using testing::shared_lexicon;

// Names are expected in lower case. Tom qualifies through "met Tom" inside a sentence, while a
// capital at a sentence start proves nothing by itself.
TEST(DetectNames, WordsCapitalisedWheneverTheyStandInsideASentence) {
  struct Case {
    const char* text;
    std::vector<std::string_view> names;
  };
  const Case cases[] = {
      {"Mara met Tom. Tom left.", {"tom"}},                 // Mara only opens a sentence
      {"He saw Rose. The rose wilted.", {}},                // once in lower case: no name
      {"We met Élodie there. Then ÉLODIE left.", {"élodie"}},  // Unicode upper case
      {"", {}},
  };
  for (const Case& c : cases) {
    const parse::Document document = document_of(c.text);
    const NameSet names = detect_names(document);
    EXPECT_EQ(names, NameSet(c.names.begin(), c.names.end())) << c.text;
  }
}

struct EchoView {
  std::string word;
  std::string first;
  std::string second;
  std::size_t distance;
  friend bool operator==(const EchoView&, const EchoView&) = default;
};

// Lets a failed comparison print the echoes in readable form; it stands in the namespace of
// EchoView so that GoogleTest finds it by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const EchoView& e) {
  return out << e.word << " " << e.first << "/" << e.second << " @" << e.distance;
}

std::vector<EchoView> echoes_of(const std::string& text, std::size_t window, std::size_t min_length = 4,
                                const lexicon::WordSet& ignore = {}, bool include_names = false) {
  // The document is kept in a local because covered() returns views into its text; they are copied
  // to strings before it goes away.
  const parse::Document document = document_of(text);
  std::vector<EchoView> views;
  for (const Echo& echo : echo_pairs(document, shared_lexicon(), window, min_length, ignore, include_names)) {
    views.push_back({echo.word, std::string(covered(document, echo.first)), std::string(covered(document, echo.second)),
                     echo.distance});
  }
  return views;
}

TEST(EchoPairs, NeighbouringOccurrencesOfALemmaWithinTheWindow) {
  const std::string apples = "Apples fell. The apple rolled. An apple stopped.";
  // The three forms stand at positions 0, 3 and 6. Each pairs with the one before it, so 0 and 6
  // make no pair although they too lie within 50.
  EXPECT_EQ(echoes_of(apples, 50),
            (std::vector<EchoView>{{"apple", "Apples", "apple", 3}, {"apple", "apple", "apple", 3}}));
  // The window is inclusive: distance 3 passes a window of 3 and fails one of 2.
  EXPECT_EQ(echoes_of(apples, 3).size(), 2u);
  EXPECT_TRUE(echoes_of(apples, 2).empty());
  EXPECT_TRUE(echoes_of(apples, 0).empty());

  // Out of the window: no echo, but the later stone becomes the one to echo.
  EXPECT_EQ(echoes_of("Stone lay here. Then the old stone fell, stone.", 4),
            (std::vector<EchoView>{{"stone", "stone", "stone", 2}}));
  // Stop words are skipped yet still count as positions.
  EXPECT_EQ(echoes_of("Thunder rolled over the hills and thunder again.", 50),
            (std::vector<EchoView>{{"thunder", "Thunder", "thunder", 6}}));
  // Forms that lemmatise alike echo under their lemma.
  EXPECT_EQ(echoes_of("Cities grew while one city fell.", 50),
            (std::vector<EchoView>{{"city", "Cities", "city", 4}}));
}

TEST(EchoPairs, LengthIsCountedInCharacters) {
  const std::string cafe = "The café opened. A café closed.";  // café: 4 characters, 5 bytes
  EXPECT_EQ(echoes_of(cafe, 50, 4), (std::vector<EchoView>{{"café", "café", "café", 3}}));
  // With a minimum of 5 the word would pass if its bytes were counted, so this tells the two ways
  // of counting apart.
  EXPECT_TRUE(echoes_of(cafe, 50, 5).empty());
}

TEST(EchoPairs, NamesAndIgnoredWordsAreLeftOut) {
  const std::string text = "Mara ran home. Then Mara slept.";
  EXPECT_TRUE(echoes_of(text, 50).empty());  // a name, at the sentence start too
  // With names included the same text does echo, at positions 0 and 4, which shows that the empty
  // result above came from the name filter. The ignore list then removes the word again even
  // though names are let in.
  EXPECT_EQ(echoes_of(text, 50, 4, {}, true), (std::vector<EchoView>{{"mara", "Mara", "Mara", 4}}));
  lexicon::WordSet ignore;
  ignore.words.insert("mara");
  EXPECT_TRUE(echoes_of(text, 50, 4, ignore, true).empty());
}

}  // namespace
}  // namespace quillmark::core::analysis
