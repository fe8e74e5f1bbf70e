/*
 * Flattens a document's tokens into parallel vectors, giving each distinct word a number through a
 * hash map, and derives proper-name flags from them. The flags need the text the spans were taken
 * from, because the stored words no longer show their capitals.
 */
#include "quillmark/core/stats/word_index.hpp"

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/lexicon/flat_string_map.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::stats {

const WordIndex& index_words(const parse::Document& document, WordIndex& index) {
  // Clearing keeps the capacity, so a reused table need not allocate again for a document of
  // similar size.
  index.spans.clear();
  index.word_ids.clear();
  index.words.clear();
  index.counts.clear();
  index.sentence_ends.clear();
  std::size_t token_count = 0;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) token_count += sentence.tokens.size();
  }
  index.spans.reserve(token_count);
  index.word_ids.reserve(token_count);
  index.sentence_ends.reserve(token_count);
  lexicon::FlatStringMap<std::uint32_t> numbers;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) {
      // Taken before the sentence's tokens are pushed, while the size of spans is still the
      // position of its first token.
      const auto sentence_end = static_cast<std::uint32_t>(index.spans.size() + sentence.tokens.size());
      for (const text::Token& token : sentence.tokens) {
        index.spans.push_back({token.start, token.end});
        // The next free number is offered; a word seen before keeps its old one and added is
        // false.
        const auto [number, added] = numbers.try_emplace(token.word, static_cast<std::uint32_t>(index.words.size()));
        if (added) {
          index.words.push_back(token.word);
          index.counts.push_back(0);
        }
        ++index.counts[*number];
        index.word_ids.push_back(*number);
        index.sentence_ends.push_back(sentence_end);
      }
    }
  }
  return index;
}

namespace {

bool starts_upper_case(std::string_view text, std::size_t offset) {
  const auto byte = static_cast<unsigned char>(text[offset]);
  if (byte < 0x80) return common::ascii::is_upper(byte);
  return common::unicode::is_uppercase(common::utf8::decode(text, offset).code_point);
}

}  // namespace

std::vector<bool> proper_name_flags(const WordIndex& index, std::string_view text) {
  std::vector<bool> capitalised(index.words.size(), false);
  std::vector<bool> lower(index.words.size(), false);
  // Position 0 opens a sentence, so starting at 1 skips nothing and keeps position - 1 valid.
  for (std::size_t position = 1; position < index.spans.size(); ++position) {
    const bool opens_sentence = index.sentence_ends[position - 1] == position;
    if (opens_sentence) continue;
    const std::uint32_t id = index.word_ids[position];
    if (starts_upper_case(text, index.spans[position].start)) {
      capitalised[id] = true;
    } else {
      lower[id] = true;
    }
  }
  // One lower-case use inside a sentence rules a word out: in "The cat saw the Cat." the word
  // "cat" has both marks and ends up false. A word seen only at sentence starts has neither and is
  // false too.
  for (std::size_t id = 0; id < capitalised.size(); ++id) capitalised[id] = capitalised[id] && !lower[id];
  return capitalised;
}

}  // namespace quillmark::core::stats
