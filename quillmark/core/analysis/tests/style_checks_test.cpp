/*
 * Runs the adverb, phrase and nominalization checks over short plain-text documents and compares
 * message, rule and byte span of each issue. Most tests share one embedded lexicon, while those
 * for user phrases and unusual entries build their own lists. Spans are half-open, so an issue's
 * end is the offset just past its last byte.
 */
#include <gtest/gtest.h>

#include <variant>

#include "quillmark/core/analysis/style_checks.hpp"
#include "quillmark/core/parse/document.hpp"

namespace {

using namespace quillmark::core::analysis;
using quillmark::core::lexicon::Lexicon;
using quillmark::core::parse::Document;

// If building yields something other than a Document, std::get throws and the test fails there.
Document plain_document(std::string text) {
  return std::get<Document>(quillmark::core::parse::build_document(std::move(text), "plain"));
}

// Built on the first call and then shared by the tests, which must not change it.
const Lexicon& lexicon() {
  static const Lexicon built = quillmark::core::lexicon::embedded_lexicon();
  return built;
}

struct Expected {
  std::string message;
  std::string_view rule;
  std::size_t start;
  std::size_t end;
  friend bool operator==(const Expected&, const Expected&) = default;
};

// GoogleTest finds this by argument-dependent lookup and uses it to print mismatches.
void PrintTo(const Expected& issue, std::ostream* out) {
  *out << issue.rule << " \"" << issue.message << "\" [" << issue.start << ", " << issue.end << ')';
}

std::vector<Expected> expected_of(const std::vector<StyleIssue>& issues) {
  std::vector<Expected> found;
  for (const StyleIssue& issue : issues) found.push_back({issue.message, issue.rule, issue.start, issue.end});
  return found;
}

// "truly" has exactly five bytes and is reported, while "ugly" has four and is not. Messages carry
// the lower-case word even for TRULY, but the span still points at the original text.
TEST(AdverbIssues, LyWordsOfFiveBytesOrMoreThatAreNotListed) {
  const struct {
    std::string text;
    std::vector<Expected> expected;
  } cases[] = {
      {"She walked slowly.", {{"slowly", rule::adverb, 11, 17}}},
      {"Early, the family only came.", {}},  // listed non-adverbs
      {"A fly, holy and ugly, ly.", {}},     // four bytes or fewer
      {"Really? TRULY.", {{"really", rule::adverb, 0, 6}, {"truly", rule::adverb, 8, 13}}},
      {"The letter was quickly written by hand", {{"quickly", rule::adverb, 15, 22}}},
  };
  for (const auto& c : cases) EXPECT_EQ(expected_of(adverb_issues(plain_document(c.text), lexicon())), c.expected) << c.text;
}

TEST(PhraseIssues, EachListUnderItsRule) {
  const Document document = plain_document("I could see it. She seemed to smile, really. It seemed so. Out of the blue.");
  // The longer phrase wins where both fit: "seemed to" at 20 is one issue, and "seemed" is
  // reported alone at 48, where "so" follows.
  EXPECT_EQ(expected_of(phrase_issues(document, lexicon().filter_words, rule::filter)),
            (std::vector<Expected>{{"could see", rule::filter, 2, 11},
                                   {"seemed to", rule::filter, 20, 29},
                                   {"seemed", rule::filter, 48, 54}}));
  // The same word may be an adverb and a hedge.
  EXPECT_EQ(expected_of(phrase_issues(document, lexicon().hedges, rule::hedge)),
            (std::vector<Expected>{{"really", rule::hedge, 37, 43}}));
  EXPECT_EQ(expected_of(phrase_issues(document, lexicon().cliches, rule::cliche)),
            (std::vector<Expected>{{"out of the blue", rule::cliche, 59, 74}}));
  // An empty list gives no issues even though the document has words.
  EXPECT_TRUE(phrase_issues(document, quillmark::core::lexicon::PhraseList{}, rule::tic).empty());
}

TEST(PhraseIssues, UserTics) {
  quillmark::core::lexicon::PhraseList tics;
  quillmark::core::lexicon::add_phrase_text(tics, "you know");
  quillmark::core::lexicon::add_phrase_text(tics, "You know what");
  // At offset 0 both phrases fit and the longer one is reported alone, though it was added second.
  // The entry's capital Y does not hinder the match.
  EXPECT_EQ(expected_of(phrase_issues(plain_document("you know what, you know"), tics, rule::tic)),
            (std::vector<Expected>{{"you know what", rule::tic, 0, 13}, {"you know", rule::tic, 15, 23}}));
}

TEST(NominalIssues, MessageNamesThePlainVerb) {
  // The verb follows the form found in the text, so "made" gives "decided". "make decisions" in
  // the second sentence is not reported.
  EXPECT_EQ(expected_of(nominal_issues(plain_document("We made a decision. They make decisions."), lexicon())),
            (std::vector<Expected>{{"made a decision -> decided", rule::nominal, 3, 18}}));
  EXPECT_EQ(expected_of(nominal_issues(plain_document("Please make reference to it."), lexicon())),
            (std::vector<Expected>{{"make reference to -> refer to", rule::nominal, 7, 24}}));
}

TEST(NominalIssues, PhraseAloneWhenItsVerbIsKeyedDifferently) {
  Lexicon custom;
  // The tab parts the phrase from its verb. The doubled space does not stop the phrase from
  // matching, but the verb is then not found, so the message has no arrow.
  custom.nominalizations = quillmark::core::lexicon::nominalizations_from_text("make  a choice\tchoose\n");
  EXPECT_EQ(expected_of(nominal_issues(plain_document("I make a choice."), custom)),
            (std::vector<Expected>{{"make a choice", rule::nominal, 2, 15}}));
}

TEST(StyleChecks, DocumentWithoutTokensGivesNothing) {
  // Digits and punctuation yield no tokens, so each check must cope with an empty token sequence.
  const Document document = plain_document("... 1984 ---");
  EXPECT_TRUE(adverb_issues(document, lexicon()).empty());
  EXPECT_TRUE(phrase_issues(document, lexicon().hedges, rule::hedge).empty());
  EXPECT_TRUE(nominal_issues(document, lexicon()).empty());
}

}  // namespace
