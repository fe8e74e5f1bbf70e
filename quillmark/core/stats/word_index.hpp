#pragma once
// The tokens of a document in reading order with every distinct normalised
// word numbered (in the order of first occurrence) and counted: the one word
// table that the analyses of a document share, so that its tokens are hashed
// once.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/memory/thread_spare.hpp"
#include "quillmark/core/span.hpp"

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::stats {

// Positions and word numbers are 32-bit: a JS string is far too short to hold
// 2^32 tokens. Everything borrows from the document, which must outlive it.
struct WordIndex {
  // The span of every token in the order paragraphs, sentences, tokens; a
  // token's index here is its token position. Kept side by side, where the
  // tokens themselves lie apart with their words.
  std::vector<span::Span> spans;
  std::vector<std::uint32_t> word_ids;       // per token: the number of its word
  std::vector<std::string_view> words;       // per word number: the normalised word
  std::vector<std::uint32_t> counts;         // per word number: the tokens that hold it
  std::vector<std::uint32_t> sentence_ends;  // per token: one past its sentence's last token

  friend std::size_t room_bytes(const WordIndex& index) {
    return common::memory::room_bytes_of(index.spans, index.word_ids, index.words, index.counts, index.sentence_ends);
  }
};

// The word table of `document` written over `index`, whose buffers keep their
// room; returns `index`.
const WordIndex& index_words(const parse::Document& document, WordIndex& index);

// Word tables in buffers kept for the thread's next one (see
// thread_spare.hpp), up to 64 MiB: the table of some 2.7 million tokens (that
// of the six corpus novels as one text, 483,000 tokens, takes 12 MB).
using KeptWordIndex = common::memory::ThreadSpare<WordIndex, std::size_t{64} << 20>;

// Per word number: whether the word is a proper name, that is, it starts
// with an upper-case letter in the input text wherever it stands inside a
// sentence (not first), and stands there at least once.
std::vector<bool> proper_name_flags(const WordIndex& index, std::string_view text);

}  // namespace quillmark::core::stats
