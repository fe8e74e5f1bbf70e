#include "quillmark/core/lexicon/phrase_match.hpp"

#include <algorithm>
#include <string_view>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/text/word_screen.hpp"

namespace quillmark::core::lexicon {
namespace {

// Whether `phrase` reads at tokens[0...] (its first word is known to match).
bool matches_at(const Phrase& phrase, std::span<const text::Token> tokens) {
  if (phrase.size() > tokens.size()) return false;
  return std::equal(phrase.begin() + 1, phrase.end(), tokens.begin() + 1,
                    [](const std::string& word, const text::Token& token) { return word == token.word; });
}

// What a position must pass before its word is looked up: the word must
// resemble a first word of the list and, when no phrase of the list is a
// single word, the next word must resemble a second word. Lists of set phrases
// begin with frequent words ("the", "in") that the second test turns away.
class StartScreen {
 public:
  explicit StartScreen(const PhraseList& list) {
    list.by_first_word.for_each([&](std::string_view word, const std::vector<Phrase>& phrases) {
      first_.add(word);
      for (const Phrase& phrase : phrases) {
        if (phrase.size() == 1) {
          needs_second_ = false;
        } else {
          second_.add(phrase[1]);
        }
      }
    });
  }

  bool may_start(std::span<const text::Token> tokens, std::size_t i) const {
    if (!first_.may_hold(tokens[i].word)) return false;
    return !needs_second_ || (i + 1 < tokens.size() && second_.may_hold(tokens[i + 1].word));
  }

 private:
  text::WordScreen first_;
  text::WordScreen second_;
  bool needs_second_ = true;
};

std::string joined(const Phrase& phrase) {
  std::string text = phrase.front();
  for (auto word = phrase.begin() + 1; word != phrase.end(); ++word) {
    text.push_back(' ');
    text += *word;
  }
  return text;
}

}  // namespace

std::vector<PhraseMatch> match_phrases(const PhraseList& list, const parse::Document& document) {
  std::vector<PhraseMatch> matches;
  if (list.empty()) return matches;
  const StartScreen screen(list);
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) {
      const std::span<const text::Token> tokens = sentence.tokens;
      std::size_t i = 0;
      while (i < tokens.size()) {
        std::size_t advance = 1;
        if (screen.may_start(tokens, i)) {
          for (const Phrase& phrase : list.phrases_for(tokens[i].word)) {
            if (!matches_at(phrase, tokens.subspan(i))) continue;
            matches.push_back({joined(phrase), tokens[i].start, tokens[i + phrase.size() - 1].end});
            advance = phrase.size();
            break;
          }
        }
        i += advance;
      }
    }
  }
  return matches;
}

}  // namespace quillmark::core::lexicon
