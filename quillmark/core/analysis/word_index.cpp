/*
 * Flattens a document into parallel arrays with one entry per token: the token, the number of its
 * word and the end of its sentence. Equal words share a number, which indexes the list of distinct
 * words. proper_name_flags then walks these arrays together with the source text to find words
 * that are capitalised wherever they occur inside a sentence. The index holds pointers and views
 * into the document, so the document must outlive it.
 */
#include "quillmark/core/analysis/word_index.hpp"

#include <limits>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::analysis {

namespace {

// Numbers the distinct words of a text in order of first sight: an open
// addressing table of (hash, number) slots over the numbered words, grown
// to stay at most half full. A novel has some 100,000 tokens but only a few
// thousand distinct words, so nearly every lookup finds its word.
class WordNumbering {
 public:
  // The word list must start empty, since words already in it would have no slot. The slot count
  // must stay a power of two because lookups mask with size - 1.
  explicit WordNumbering(std::vector<std::string_view>& words) : words_(words), slots_(1024) {}

  std::uint32_t number(std::string_view word) {
    const std::uint64_t hash = hash_of(word);
    const auto tag = static_cast<std::uint32_t>(hash);
    const std::size_t mask = slots_.size() - 1;
    // The upper half of the hash picks the slot and the lower half is the tag. Probing ends
    // because at least half the slots are empty.
    for (std::size_t slot = hash >> 32 & mask;; slot = (slot + 1) & mask) {
      Slot& entry = slots_[slot];
      if (entry.number == empty) {
        entry = {tag, static_cast<std::uint32_t>(words_.size())};
        words_.push_back(word);
        // The 513th word makes 1026 > 1024 and doubles the table. This leaves entry dangling, so
        // the result is taken from words_ instead.
        if (words_.size() * 2 > slots_.size()) grow();
        return static_cast<std::uint32_t>(words_.size() - 1);
      }
      // The tag spares most string comparisons, but equal tags do not prove equal words, so the
      // bytes decide.
      if (entry.tag == tag && words_[entry.number] == word) return entry.number;
    }
  }

 private:
  static constexpr std::uint32_t empty = std::numeric_limits<std::uint32_t>::max();
  struct Slot {
    std::uint32_t tag = 0;
    std::uint32_t number = empty;
  };

  // FNV-1a over the bytes, then mixed so that both halves spread well.
  static std::uint64_t hash_of(std::string_view word) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    // Without the cast, bytes from 0x80 up would be sign-extended where char is signed, giving
    // other hashes.
    for (const char c : word) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return (hash ^ (hash >> 29)) * 0xbf58476d1ce4e5b9ull;
  }

  void grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    const std::size_t mask = slots_.size() - 1;
    for (const Slot& entry : old) {
      if (entry.number == empty) continue;
      // Slots keep only the tag, so the upper half of the hash is computed again. The words are
      // distinct, so finding a free slot is enough.
      std::size_t slot = hash_of(words_[entry.number]) >> 32 & mask;
      while (slots_[slot].number != empty) slot = (slot + 1) & mask;
      slots_[slot] = entry;
    }
  }

  std::vector<std::string_view>& words_;
  std::vector<Slot> slots_;
};

}  // namespace

WordIndex index_words(const parse::Document& document) {
  WordIndex index;
  std::size_t token_count = 0;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) token_count += sentence.tokens.size();
  }
  index.tokens.reserve(token_count);
  index.word_ids.reserve(token_count);
  index.sentence_ends.reserve(token_count);
  WordNumbering numbering(index.words);
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) {
      // Taken before the sentence's tokens are added, this is the position just past its last one.
      // Sentences of 3 and 2 tokens give 3, 3, 3, 5, 5.
      const auto sentence_end = static_cast<std::uint32_t>(index.tokens.size() + sentence.tokens.size());
      for (const text::Token& token : sentence.tokens) {
        index.tokens.push_back(&token);
        index.word_ids.push_back(numbering.number(token.word));
        index.sentence_ends.push_back(sentence_end);
      }
    }
  }
  return index;
}

namespace {

// The offset must lie inside the text. ASCII bytes are settled without decoding.
bool starts_upper_case(std::string_view text, std::size_t offset) {
  const auto byte = static_cast<unsigned char>(text[offset]);
  if (byte < 0x80) return byte >= 'A' && byte <= 'Z';
  return common::unicode::is_uppercase(common::utf8::decode(text, offset).code_point);
}

}  // namespace

std::vector<bool> proper_name_flags(const WordIndex& index, std::string_view text) {
  std::vector<bool> capitalised(index.words.size(), false);
  std::vector<bool> lower(index.words.size(), false);
  // Position 0 opens the first sentence and has no predecessor to look at, so the loop starts at
  // 1.
  for (std::size_t position = 1; position < index.tokens.size(); ++position) {
    const bool opens_sentence = index.sentence_ends[position - 1] == position;
    // A capital at the start of a sentence says nothing about the word, so these places count
    // neither for nor against it.
    if (opens_sentence) continue;
    const std::uint32_t id = index.word_ids[position];
    if (starts_upper_case(text, index.tokens[position]->start)) {
      capitalised[id] = true;
    } else {
      lower[id] = true;
    }
  }
  // One uncapitalised use inside a sentence is enough to clear the flag, and a word seen only at
  // sentence starts stays unflagged.
  for (std::size_t id = 0; id < capitalised.size(); ++id) capitalised[id] = capitalised[id] && !lower[id];
  return capitalised;
}

}  // namespace quillmark::core::analysis
