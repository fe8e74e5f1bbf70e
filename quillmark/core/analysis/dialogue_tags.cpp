/*
 * Gathers the tokens of each paragraph that has dialogue into one flat list and passes each
 * quotation that ends inside that paragraph to attribute. There the list is cut at the quotation
 * into two views that both count outwards from it, so the same nearest-first searches serve either
 * direction. The binary searches need the dialogue spans, and the tokens of a paragraph, to be in
 * text order. The list holds pointers into the document, so nothing is copied until a speaker's
 * name is stored.
 */
#include "quillmark/core/analysis/dialogue_tags.hpp"

#include <algorithm>

#include "quillmark/core/analysis/repetition.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::core::analysis {

namespace {

// How many words next to a quotation may hold its tag or its speaker.
constexpr std::size_t words_near = 4;

// The words on one side of a quotation, nearest first: the paragraph's tokens
// walked forwards from `first` (after the quotation) or backwards from it
// (before the quotation).
class Side {
 public:
  Side(const std::vector<const text::Token*>& tokens, std::size_t first, bool forwards, std::size_t size)
      : tokens_(tokens), first_(first), forwards_(forwards), size_(size) {}

  std::size_t size() const { return size_; }
  // The index is not checked, so callers stay below size(). Walking backwards from first_ 5, index
  // 2 reads token 3.
  const text::Token& operator[](std::size_t i) const { return *tokens_[forwards_ ? first_ + i : first_ - i]; }

 private:
  const std::vector<const text::Token*>& tokens_;
  std::size_t first_;
  bool forwards_;
  std::size_t size_;
};

struct Tag {
  std::size_t index;  // in its side
  TagKind kind;
};

// The nearest tag wins whatever its kind; a word in both lists counts as plain, because that list
// is asked first.
std::optional<Tag> find_tag(const Side& side, const lexicon::Lexicon& lexicon) {
  for (std::size_t i = 0; i < std::min(side.size(), words_near); ++i) {
    const std::string& word = side[i].word;
    if (lexicon.plain_tags.contains(word)) return Tag{i, TagKind::Plain};
    if (lexicon.showy_tags.contains(word)) return Tag{i, TagKind::Showy};
  }
  return std::nullopt;
}

bool is_ly_adverb(const std::string& word, const lexicon::Lexicon& lexicon) {
  return word.ends_with("ly") && !lexicon.non_adverbs.contains(word);
}

std::optional<std::string> find_speaker(const Side& side, const NameSet& names) {
  for (std::size_t i = 0; i < std::min(side.size(), words_near); ++i) {
    if (names.contains(side[i].word)) return side[i].word;
  }
  return std::nullopt;
}

Attribution attribute(span::Span dialogue, const std::vector<const text::Token*>& tokens,
                      const lexicon::Lexicon& lexicon, const NameSet& names) {
  // Tokens inside the quotation or straddling its edge fall on neither side. With ten tokens and a
  // quotation over tokens 3 to 6, after_first is 7 and before_count is 3, so the sides start at
  // tokens 7 and 2 and hold three words each.
  const auto after_begin = std::partition_point(
      tokens.begin(), tokens.end(), [&](const text::Token* token) { return token->start < dialogue.end; });
  const auto before_end = std::partition_point(
      tokens.begin(), tokens.end(), [&](const text::Token* token) { return token->end <= dialogue.start; });
  const auto after_first = static_cast<std::size_t>(after_begin - tokens.begin());
  const auto before_count = static_cast<std::size_t>(before_end - tokens.begin());
  const Side after(tokens, after_first, true, tokens.size() - after_first);
  // With nothing before the quotation, before_count - 1 would wrap round; the start is then 0 and
  // the size of 0 keeps it from being read.
  const Side before(tokens, before_count == 0 ? 0 : before_count - 1, false, before_count);

  Attribution attribution;
  attribution.dialogue = dialogue;
  const Side* side = &after;
  std::optional<Tag> tag = find_tag(after, lexicon);
  if (!tag) {
    side = &before;
    tag = find_tag(before, lexicon);
  }
  if (!tag) return attribution;

  const text::Token& tag_token = (*side)[tag->index];
  attribution.tag = span::Span{tag_token.start, tag_token.end};
  attribution.kind = tag->kind;
  // Bounded by the side and not by words_near, so a tag at index 3 can still have its adverb at
  // index 4.
  attribution.adverb = tag->index + 1 < side->size() && is_ly_adverb((*side)[tag->index + 1].word, lexicon);
  // The search starts again at the quotation, not at the tag, so the name may stand on either side
  // of the tag.
  attribution.speaker = find_speaker(*side, names);
  return attribution;
}

}  // namespace

std::vector<Attribution> dialogue_attributions(const parse::Document& document, const lexicon::Lexicon& lexicon) {
  std::vector<Attribution> attributions;
  // Returns before the names are detected, which takes a pass over the whole document's words.
  if (document.dialogue_spans.empty()) return attributions;
  const NameSet names = detect_names(document);
  const std::vector<span::Span>& spans = document.dialogue_spans;
  std::vector<const text::Token*> tokens;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    auto span = std::partition_point(spans.begin(), spans.end(),
                                     [&](const span::Span& s) { return s.start < paragraph.start; });
    if (span == spans.end() || span->start > paragraph.end) continue;
    tokens.clear();
    for (const text::Sentence& sentence : paragraph.sentences) {
      for (const text::Token& token : sentence.tokens) tokens.push_back(&token);
    }
    for (; span != spans.end() && span->start <= paragraph.end; ++span) {
      // A quotation that runs past the paragraph's end is dropped for good: the next paragraph's
      // search skips spans that start before it.
      if (span->end <= paragraph.end) attributions.push_back(attribute(*span, tokens, lexicon, names));
    }
  }
  return attributions;
}

}  // namespace quillmark::core::analysis
