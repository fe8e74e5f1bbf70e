#pragma once
// A half-open byte range over a document's text. Every offset of the document
// model is valid in the input text and in its masked copy alike.
#include <cstddef>

namespace quillmark::core::span {

struct Span {
  std::size_t start = 0;  // first byte
  std::size_t end = 0;    // one past the last byte; never less than start

  friend bool operator==(const Span&, const Span&) = default;
};

}  // namespace quillmark::core::span
