/*
 * Turns adverbs and matched phrases into style issues that carry a message, a rule name and a byte
 * span. Adverbs are tested token by token, while phrases and nominalizations come from
 * match_phrases. The functions ending in _of take matches by value and move the phrase text out,
 * so a caller that already has matches can skip the search and share the same conversion.
 */
#include "quillmark/core/analysis/style_checks.hpp"

#include "quillmark/core/lexicon/phrase_match.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::analysis {

bool is_adverb(const text::Token& token, const lexicon::Lexicon& lexicon) {
  // The last letter first: few words end in y, so this test nearly always
  // fails the same way, where the length test goes either way from word to
  // word and its branch is mispredicted.
  const std::string& word = token.word;
  // The test for y alone changes no result, since "ly" implies it. The length is in bytes, so
  // "only" with 4 fails before the lexicon is asked, and the set lookup runs just for words that
  // pass the cheap tests.
  return word.ends_with('y') && word.size() >= 5 && word.ends_with("ly") && !lexicon.non_adverbs.contains(word);
}

void sentence_adverb_issues(const text::Sentence& sentence, const lexicon::Lexicon& lexicon,
                            std::vector<StyleIssue>& issues) {
  for (const text::Token& token : sentence.tokens) {
    if (is_adverb(token, lexicon)) issues.push_back({token.word, rule::adverb, token.start, token.end});
  }
}

std::vector<StyleIssue> adverb_issues(const parse::Document& document, const lexicon::Lexicon& lexicon) {
  std::vector<StyleIssue> issues;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) sentence_adverb_issues(sentence, lexicon, issues);
  }
  return issues;
}

std::vector<StyleIssue> phrase_issues_of(std::vector<lexicon::PhraseMatch> matches, std::string_view rule) {
  std::vector<StyleIssue> issues;
  issues.reserve(matches.size());
  // The phrase is moved, but `rule` is stored as a view, so its text must outlive the issues.
  for (lexicon::PhraseMatch& match : matches) issues.push_back({std::move(match.phrase), rule, match.start, match.end});
  return issues;
}

std::vector<StyleIssue> phrase_issues(const parse::Document& document, const lexicon::PhraseList& list,
                                      std::string_view rule) {
  return phrase_issues_of(lexicon::match_phrases(list, document), rule);
}

std::vector<StyleIssue> nominal_issues_of(std::vector<lexicon::PhraseMatch> matches, const lexicon::Lexicon& lexicon) {
  std::vector<StyleIssue> issues;
  issues.reserve(matches.size());
  for (lexicon::PhraseMatch& match : matches) {
    std::string message = std::move(match.phrase);
    // The lookup uses `message` because match.phrase has been moved from, and it must come before
    // the arrow is appended, while `message` is still the bare phrase.
    if (const std::string* verb = lexicon.nominalizations.verb_for(message)) {
      message += " -> ";
      message += *verb;
    }
    issues.push_back({std::move(message), rule::nominal, match.start, match.end});
  }
  return issues;
}

std::vector<StyleIssue> nominal_issues(const parse::Document& document, const lexicon::Lexicon& lexicon) {
  return nominal_issues_of(lexicon::match_phrases(lexicon.nominalizations.phrases, document), lexicon);
}

}  // namespace quillmark::core::analysis
