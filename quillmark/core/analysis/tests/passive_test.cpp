#include <gtest/gtest.h>

#include <variant>

#include "quillmark/core/analysis/passive.hpp"
#include "quillmark/core/parse/document.hpp"

namespace {

using namespace quillmark::core::analysis;
using quillmark::core::parse::Document;

struct Found {
  std::string message;
  std::size_t start;
  std::size_t end;
  friend bool operator==(const Found&, const Found&) = default;
};

void PrintTo(const Found& issue, std::ostream* out) {
  *out << '"' << issue.message << "\" [" << issue.start << ", " << issue.end << ')';
}

std::vector<Found> passives_of(std::string text) {
  static const quillmark::core::lexicon::Lexicon lexicon = quillmark::core::lexicon::embedded_lexicon();
  const Document document = std::get<Document>(quillmark::core::parse::build_document(std::move(text), "plain"));
  std::vector<Found> found;
  for (const StyleIssue& issue : passive_issues(document, lexicon)) {
    EXPECT_EQ(issue.rule, rule::passive);
    found.push_back({issue.message, issue.start, issue.end});
  }
  return found;
}

TEST(PassiveIssues, TableOfCases) {
  const struct {
    std::string text;
    std::vector<Found> expected;
  } cases[] = {
      {"It was decided.", {{"was decided", 3, 14}}},
      {"The letter was quickly written by hand", {{"was quickly written by", 11, 33}}},
      {"The door is red.", {}},  // too short for the -ed test
      {"She was tired.", {{"was tired", 4, 13}}},
      {"They were only seen.", {{"were only seen", 5, 19}}},     // a listed non-adverb is still skipped
      {"It was being watched.", {{"being watched", 7, 20}}},    // "being" is no participle
      {"It was quickly slowly written.", {}},                   // one -ly word at most
      {"He quickly was beaten.", {{"was beaten", 11, 21}}},     // an adverb before the verb stays out
      {"It was. Decided later.", {}},                           // never across sentences
      {"It was written by", {{"was written by", 3, 17}}},
      {"The cake is being made.", {{"being made", 12, 22}}},
      {"It had been built and was found.", {{"been built", 7, 17}, {"was found", 22, 31}}},
      // Every form of "be", and words that share a form's length and first or last byte.
      {"I am loved, you are seen, to be told; as aimed, ix mixed, bee stung, bees used, wan tired.",
       {{"am loved", 2, 10}, {"are seen", 16, 24}, {"be told", 29, 36}}},
  };
  for (const auto& c : cases) EXPECT_EQ(passives_of(c.text), c.expected) << c.text;
}

}  // namespace
