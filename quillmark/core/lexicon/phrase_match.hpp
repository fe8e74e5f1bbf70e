#pragma once
// Finding the phrases of one list among a document's tokens.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "quillmark/core/lexicon/lexicon.hpp"

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::lexicon {

struct PhraseMatch {
  std::string phrase;     // the phrase's words joined by single spaces
  std::size_t start = 0;  // the first matched token's start
  std::size_t end = 0;    // the last matched token's end
};

// Every match of the list's phrases in the document, in text order. Matching
// runs sentence by sentence and token by token: at each token the phrases of
// its word are tried longest first, the first that matches is taken and the
// scan goes on after it, so matches never overlap, never cross a sentence end
// and prefer the longest phrase at the earliest token.
std::vector<PhraseMatch> match_phrases(const PhraseList& list, const parse::Document& document);

// match_phrases of each list, in one walk over the tokens: element k holds
// the matches of lists[k].
std::vector<std::vector<PhraseMatch>> match_phrase_lists(std::span<const PhraseList* const> lists,
                                                         const parse::Document& document);

}  // namespace quillmark::core::lexicon
