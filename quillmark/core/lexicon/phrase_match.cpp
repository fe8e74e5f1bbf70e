#include "quillmark/core/lexicon/phrase_match.hpp"

#include <algorithm>
#include <string_view>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/text/word_screen.hpp"

namespace quillmark::core::lexicon {
namespace {

// Whether `phrase` reads at tokens[0...] (its first word is known to match,
// and it is no longer than the tokens).
bool matches_at(const Phrase& phrase, std::span<const text::Token> tokens) {
  return std::equal(phrase.begin() + 1, phrase.end(), tokens.begin() + 1,
                    [](const std::string& word, const text::Token& token) { return word == token.word; });
}

// What a position must pass before its word is looked up: its word must
// resemble a first word and then either the first word of a one-word phrase,
// or be followed by a word that resembles a second word. Set phrases often
// begin with frequent words ("the", "in", "of") that the test of the next
// word turns away; most words fail the first test alone.
class StartScreen {
 public:
  StartScreen() = default;
  explicit StartScreen(const PhraseList& list) { add(list); }

  // Lets the starts of `list` through as well.
  void add(const PhraseList& list) {
    list.by_first_word.for_each([&](std::string_view word, const PhraseGroup& phrases) {
      first_word_.add(word);
      phrases.for_each([&](const Phrase& phrase) {
        if (phrase.size() == 1) {
          single_word_.add(word);
        } else {
          second_word_.add(phrase[1]);
        }
      });
    });
  }

  bool may_start(std::span<const text::Token> tokens, std::size_t i) const {
    const std::string& word = tokens[i].word;
    if (!first_word_.may_hold(word)) return false;
    if (single_word_.may_hold(word)) return true;
    return i + 1 < tokens.size() && second_word_.may_hold(tokens[i + 1].word);
  }

 private:
  text::WordScreen first_word_;
  text::WordScreen single_word_;
  text::WordScreen second_word_;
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

std::vector<std::vector<PhraseMatch>> match_phrase_lists(std::span<const PhraseList* const> lists,
                                                         const parse::Document& document) {
  std::vector<std::vector<PhraseMatch>> matches(lists.size());
  // One scan per list that has phrases; `next` is the first token of the
  // sentence where the list may match again, after its last match.
  struct Scan {
    const PhraseList& list;
    StartScreen screen;
    std::vector<PhraseMatch>& found;
    std::size_t next = 0;
  };
  std::vector<Scan> scans;
  scans.reserve(lists.size());
  // Most positions start a phrase of no list: one screen over the phrases of
  // every list turns them away before any list is tried.
  StartScreen any_list;
  for (std::size_t l = 0; l < lists.size(); ++l) {
    if (lists[l]->empty()) continue;
    scans.push_back({*lists[l], StartScreen(*lists[l]), matches[l]});
    any_list.add(*lists[l]);
  }
  if (scans.empty()) return matches;

  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) {
      const std::span<const text::Token> tokens = sentence.tokens;
      for (Scan& scan : scans) scan.next = 0;
      for (std::size_t i = 0; i < tokens.size(); ++i) {
        if (!any_list.may_start(tokens, i)) continue;
        for (Scan& scan : scans) {
          if (i < scan.next || !scan.screen.may_start(tokens, i)) continue;
          const PhraseGroup* group = scan.list.phrases_for(tokens[i].word);
          if (group == nullptr) continue;
          const std::span<const text::Token> rest = tokens.subspan(i);
          const Phrase* phrase =
              group->find_first(rest.size(), [&](const Phrase& held) { return matches_at(held, rest); });
          if (phrase == nullptr) continue;
          scan.found.push_back({joined(*phrase), tokens[i].start, tokens[i + phrase->size() - 1].end});
          scan.next = i + phrase->size();
        }
      }
    }
  }
  return matches;
}

std::vector<PhraseMatch> match_phrases(const PhraseList& list, const parse::Document& document) {
  const PhraseList* const lists[] = {&list};
  return std::move(match_phrase_lists(lists, document).front());
}

}  // namespace quillmark::core::lexicon
