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

// The list's first words, gathered for one call into a table that is
// quicker to probe than the list's own map.
class FirstWordIndex {
 public:
  explicit FirstWordIndex(const PhraseList& list) {
    phrases_.reserve(list.by_first_word.size());
    list.by_first_word.for_each([&](std::string_view word, const std::vector<Phrase>& phrases) {
      phrases_.try_emplace(word, &phrases);
      if (!word.empty()) lengths_[first_byte(word)] |= length_bit(word);
    });
  }

  // The phrases that begin with `word`, or nullptr.
  const std::vector<Phrase>* find(std::string_view word) const {
    if (!may_start(word)) return nullptr;
    const auto* found = phrases_.find(word);
    return found == nullptr ? nullptr : *found;
  }

 private:
  // Most words of a text share no first byte and byte length with any first
  // word of the list, and are turned away by this test before any hashing.
  bool may_start(std::string_view word) const {
    return !word.empty() && (lengths_[first_byte(word)] & length_bit(word)) != 0;
  }
  static unsigned char first_byte(std::string_view word) { return static_cast<unsigned char>(word.front()); }
  static std::uint64_t length_bit(std::string_view word) {
    return std::uint64_t{1} << std::min<std::size_t>(word.size(), 63);
  }

  FlatStringMap<const std::vector<Phrase>*> phrases_;
  // Per first byte, bit n set when some first word has n bytes (n capped at 63).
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
  const FirstWordIndex index(list);
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) {
      const std::span<const text::Token> tokens = sentence.tokens;
      std::size_t i = 0;
      while (i < tokens.size()) {
        std::size_t advance = 1;
        if (const std::vector<Phrase>* phrases = index.find(tokens[i].word)) {
          for (const Phrase& phrase : *phrases) {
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
