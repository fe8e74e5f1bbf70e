/*
 * Runs match_phrases over plain-text documents and compares phrase text and offsets with expected
 * values. Hand-written cases cover longest match, sentence ends, folding of characters and words
 * of unusual length. A last test generates phrase lists and texts and compares the matcher with
 * reference_matches, a direct search without index or screens. Matches are converted to Expected,
 * which can be compared and printed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <variant>

#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/lexicon/phrase_match.hpp"
#include "quillmark/core/parse/document.hpp"

namespace {

using namespace quillmark::core::lexicon;
using quillmark::core::parse::Document;

Document plain_document(std::string text) {
  // std::get throws if build_document returned something other than a Document, which fails the
  // test.
  return std::get<Document>(quillmark::core::parse::build_document(std::move(text), "plain"));
}

// PhraseMatch has no equality operator, so matches are copied into this type for comparison.
struct Expected {
  std::string phrase;
  std::size_t start;
  std::size_t end;
  friend bool operator==(const Expected&, const Expected&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print a mismatch readably.
void PrintTo(const Expected& match, std::ostream* out) {
  *out << '"' << match.phrase << "\" [" << match.start << ", " << match.end << ')';
}

std::vector<Expected> matches_of(const PhraseList& list, std::string text) {
  std::vector<Expected> found;
  // The document is a temporary that is gone once match_phrases returns; the matches own their
  // text and hold plain offsets, so they remain valid.
  for (const PhraseMatch& match : match_phrases(list, plain_document(std::move(text)))) {
    found.push_back({match.phrase, match.start, match.end});
  }
  return found;
}

// Built once and kept for the whole run, so the cases can hold references to its lists.
const Lexicon& lexicon() {
  static const Lexicon built = embedded_lexicon();
  return built;
}

struct Case {
  const char* name;
  const PhraseList& list;
  std::string text;
  std::vector<Expected> expected;
};

TEST(MatchPhrases, TableOfCases) {
  const Case cases[] = {
      {"longest phrase of the first word wins", lexicon().filter_words, "Seemed to look",
       {{"seemed to", 0, 9}, {"look", 10, 14}}},
      {"two-word hedge before its one-word start", lexicon().hedges, "Pretty much done", {{"pretty much", 0, 11}}},
      {"earliest start wins, nothing reported inside", lexicon().cliches, "The calm before the storm",
       {{"the calm before the storm", 0, 25}}},
      {"the shorter cliche on its own", lexicon().cliches, "Just the calm before it. Calm before the storm!",
       {{"calm before the storm", 25, 46}}},
      {"punctuation inside a sentence is no barrier", lexicon().filter_words, "Could, see", {{"could see", 0, 10}}},
      {"a sentence end is", lexicon().filter_words, "He could. See it.", {{"see", 10, 13}}},
      {"U+2010 folds to a hyphen", lexicon().cliches, "Low\u2010hanging fruit", {{"low-hanging fruit", 0, 19}}},
      {"curly apostrophe and capitals", lexicon().cliches, "A BREATH she didn\u2019t know she was holding.",
       {{"breath she didn't know she was holding", 2, 42}}},
      {"nominalization", lexicon().nominalizations.phrases, "Make a decision now", {{"make a decision", 0, 15}}},
      {"no lemmatising", lexicon().nominalizations.phrases, "They make decisions", {}},
      {"phrase cut short by the sentence's end", lexicon().cliches, "It was the tip of the", {}},
      {"empty document", lexicon().filter_words, "", {}},
      {"empty list", PhraseList{}, "you know what", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(matches_of(c.list, c.text), c.expected) << c.name;
}

TEST(MatchPhrases, RunsOverEveryParagraphInTextOrder) {
  const PhraseList list = phrase_list_from_text("you know\nyou know what\n");
  // Offsets continue across paragraphs: the second one starts at 26, and "Well, " puts its match
  // at 32.
  EXPECT_EQ(matches_of(list, "You know what? You know.\n\nWell, you know."),
            (std::vector<Expected>{{"you know what", 0, 13}, {"you know", 15, 23}, {"you know", 32, 40}}));
}

TEST(MatchPhrases, OneWordAndLongerPhrasesInOneList) {
  const PhraseList list = phrase_list_from_text("just\nin fact\nof course\nso\nso to speak\n");
  // The first "of" ends its sentence and can't reach "course" in the next, and "in time" shares
  // only its first word with "in fact". "so" is both a phrase and the start of a longer one, so
  // both results are expected.
  EXPECT_EQ(matches_of(list, "Just in fact, of. Of course in time, so to speak; so."),
            (std::vector<Expected>{{"just", 0, 4}, {"in fact", 5, 12}, {"of course", 18, 27}, {"so to speak", 37, 48},
                                   {"so", 50, 52}}));
}

TEST(MatchPhrases, FirstWordsOfAnyLengthOrScript) {
  const std::string long_word(70, 'o');
  const std::string longer_word(80, 'o');
  const PhraseList list = phrase_list_from_text("\u00c7a va\n" + long_word + " end\n");
  const std::string text = "\u00e7a va, " + longer_word + " end. " + long_word + " end";
  EXPECT_EQ(matches_of(list, text), (std::vector<Expected>{{"\u00e7a va", 0, 6}, {long_word + " end", 94, 168}}));
}


// The matching rule written plainly: at each token the phrases of its word,
// longest first and in the order they were given among equal lengths.
std::vector<Expected> reference_matches(const std::vector<Phrase>& phrases, const Document& document) {
  // A stable sort keeps the given order among equal lengths. Copies may stay in: the first one
  // that matches is taken, and a copy has the same text.
  std::vector<Phrase> ordered = phrases;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const Phrase& a, const Phrase& b) { return a.size() > b.size(); });
  std::vector<Expected> found;
  for (const auto& paragraph : document.paragraphs) {
    for (const auto& sentence : paragraph.sentences) {
      const auto& tokens = sentence.tokens;
      for (std::size_t i = 0; i < tokens.size();) {
        std::size_t advance = 1;
        for (const Phrase& phrase : ordered) {
          // `i` is below tokens.size(), so the subtraction can't wrap, and skipping longer phrases
          // keeps tokens[i + k] in range.
          if (phrase.size() > tokens.size() - i) continue;
          bool equal = true;
          for (std::size_t k = 0; k < phrase.size() && equal; ++k) equal = phrase[k] == tokens[i + k].word;
          if (!equal) continue;
          std::string text = phrase[0];
          for (std::size_t k = 1; k < phrase.size(); ++k) text += " " + phrase[k];
          found.push_back({text, tokens[i].start, tokens[i + phrase.size() - 1].end});
          // Moving on by the whole phrase keeps matches from overlapping; without a match the scan
          // moves one token.
          advance = phrase.size();
          break;
        }
        i += advance;
      }
    }
  }
  return found;
}

TEST(MatchPhrases, ManyPhrasesSharingFirstWordsMatchAsThePlainRuleDoes) {
  // Phrases of one to four words over a small vocabulary, given in every
  // length order and with copies, against texts over the same vocabulary.
  const char* vocabulary[] = {"you", "know", "the", "way", "of", "it", "a"};
  // A fixed seed gives the same phrases and texts on every run, so a failure can be repeated.
  std::uint32_t seed = 12345;
  const auto next = [&](std::uint32_t bound) {
    seed = seed * 1103515245u + 12345u;
    // The upper bits are used because the low bits of such a generator repeat after short periods.
    return (seed >> 16) % bound;
  };
  for (int round = 0; round < 40; ++round) {
    std::vector<Phrase> phrases;
    PhraseList list;
    for (int p = 0, count = 1 + static_cast<int>(next(30)); p < count; ++p) {
      Phrase phrase;
      // Words go in without normalisation, so the vocabulary must already be in normal form.
      for (std::uint32_t k = 0, words = 1 + next(4); k < words; ++k) phrase.push_back(vocabulary[next(7)]);
      // Both sides receive the phrases in the same order, copies included, since that order
      // decides between equal lengths.
      phrases.push_back(phrase);
      list.add(phrase);
    }
    std::string text;
    for (int sentence = 0; sentence < 6; ++sentence) {
      for (std::uint32_t w = 0, words = 1 + next(12); w < words; ++w) text += std::string(vocabulary[next(7)]) + " ";
      // The full stop ends the sentence, which no match may cross.
      text += ". ";
    }
    const Document document = plain_document(text);
    // Stops at the first round that differs and prints its text.
    ASSERT_EQ(matches_of(list, text), reference_matches(phrases, document)) << text;
  }
}

}  // namespace
