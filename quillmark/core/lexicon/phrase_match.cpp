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

// The list's first words in an open-addressing table built for one call: a
// power-of-two table probed linearly, so that looking up a token costs one
// short hash and usually one slot, without the division of the general map.
class FirstWordIndex {
 public:
  explicit FirstWordIndex(const PhraseList& list) {
    std::size_t capacity = 16;
    while (capacity < 2 * list.by_first_word.size()) capacity *= 2;
    slots_.resize(capacity);
    mask_ = capacity - 1;
    for (const auto& [word, phrases] : list.by_first_word) {
      const std::size_t hash = StringHash{}(word);
      std::size_t slot = hash & mask_;
      while (slots_[slot].phrases != nullptr) slot = (slot + 1) & mask_;
      slots_[slot] = {hash, word, &phrases};
      if (!word.empty()) lengths_[first_byte(word)] |= length_bit(word);
    }
  }

  // The phrases that begin with `word`, or nullptr.
  const std::vector<Phrase>* find(std::string_view word) const {
    if (!may_start(word)) return nullptr;
    const std::size_t hash = StringHash{}(word);
    for (std::size_t slot = hash & mask_;; slot = (slot + 1) & mask_) {
      const Slot& held = slots_[slot];
      if (held.phrases == nullptr) return nullptr;
      if (held.hash == hash && held.word == word) return held.phrases;
    }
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

  struct Slot {
    std::size_t hash = 0;
    std::string_view word;
    const std::vector<Phrase>* phrases = nullptr;
  };
  std::vector<Slot> slots_;  // at most half full, so every probe ends
  std::size_t mask_ = 0;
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
