#pragma once
// The dialogue tag of every quotation (the verb of "she said"), whether an
// -ly adverb props it up, and the speaker when a nearby word is a name.
#include <optional>
#include <string>
#include <vector>

#include "quillmark/core/lexicon/lexicon.hpp"
#include "quillmark/core/span.hpp"

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::analysis {

enum class TagKind { Plain, Showy, None };

struct Attribution {
  span::Span dialogue;
  std::optional<span::Span> tag;  // present exactly when `kind` is not None
  TagKind kind = TagKind::None;
  bool adverb = false;             // the tag is followed by an -ly adverb
  std::optional<std::string> speaker;  // the normalised name
};

// One record per dialogue span that lies wholly inside a paragraph, by
// paragraph and then in text order. The tag is looked for among the 4 words
// after the span, then among the 4 before it (nearest first); the speaker
// among the 4 words nearest the span on the tag's side.
std::vector<Attribution> dialogue_attributions(const parse::Document& document, const lexicon::Lexicon& lexicon);

}  // namespace quillmark::core::analysis
