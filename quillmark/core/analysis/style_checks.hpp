#pragma once
// The word-level style checks: adverbs, phrases of a list (filter words,
// hedges, cliches, tics) and nominalizations. Each returns its issues in text
// order (paragraph, sentence, position in the sentence); a document without
// tokens gives none.
#include <string_view>
#include <vector>

#include "quillmark/core/analysis/style_issue.hpp"
#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/lexicon/phrase_match.hpp"
#include "quillmark/core/text/token.hpp"

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::analysis {

// A word of at least 5 bytes ending in "ly" that is not a listed non-adverb.
bool is_adverb(const text::Token& token, const lexicon::Lexicon& lexicon);

// Appends the adverb issues of one sentence (message: the word).
void sentence_adverb_issues(const text::Sentence& sentence, const lexicon::Lexicon& lexicon,
                            std::vector<StyleIssue>& issues);

std::vector<StyleIssue> adverb_issues(const parse::Document& document, const lexicon::Lexicon& lexicon);

// One issue per match of the list (message: the phrase), under `rule`, which
// must be static text (one of analysis::rule).
std::vector<StyleIssue> phrase_issues(const parse::Document& document, const lexicon::PhraseList& list,
                                      std::string_view rule);

// The same from the list's matches, found already (match_phrase_lists).
std::vector<StyleIssue> phrase_issues_of(std::vector<lexicon::PhraseMatch> matches, std::string_view rule);

// One issue per wordy phrase, with the message "phrase -> verb" (the phrase
// alone when it has no verb).
std::vector<StyleIssue> nominal_issues(const parse::Document& document, const lexicon::Lexicon& lexicon);

// The same from the matches of the lexicon's wordy phrases, found already.
std::vector<StyleIssue> nominal_issues_of(std::vector<lexicon::PhraseMatch> matches, const lexicon::Lexicon& lexicon);

}  // namespace quillmark::core::analysis
