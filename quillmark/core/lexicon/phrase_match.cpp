#include "quillmark/core/lexicon/phrase_match.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::lexicon {
namespace {

// Whether `phrase` reads at tokens[0...] (its first word is known to match).
bool matches_at(const Phrase& phrase, std::span<const text::Token> tokens) {
  if (phrase.size() > tokens.size()) return false;
  return std::equal(phrase.begin() + 1, phrase.end(), tokens.begin() + 1,
                    [](const std::string& word, const text::Token& token) { return word == token.word; });
}

// The byte lengths of the list's first words (capped at 63), per first byte.
// Most words of a text share no first byte and length with any first word, and
// are turned away by this test before any hashing.
class FirstWordFilter {
 public:
  explicit FirstWordFilter(const PhraseList& list) {
    list.by_first_word.for_each([&](std::string_view word, const std::vector<Phrase>&) {
      if (!word.empty()) lengths_[first_byte(word)] |= length_bit(word);
    });
  }

  bool may_start(std::string_view word) const {
    return !word.empty() && (lengths_[first_byte(word)] & length_bit(word)) != 0;
  }

 private:
  static unsigned char first_byte(std::string_view word) { return static_cast<unsigned char>(word.front()); }
  static std::uint64_t length_bit(std::string_view word) {
    return std::uint64_t{1} << std::min<std::size_t>(word.size(), 63);
  }

  std::array<std::uint64_t, 256> lengths_{};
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
  const FirstWordFilter filter(list);
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) {
      const std::span<const text::Token> tokens = sentence.tokens;
      std::size_t i = 0;
      while (i < tokens.size()) {
        std::size_t advance = 1;
        if (filter.may_start(tokens[i].word)) {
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
