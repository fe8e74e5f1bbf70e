#include "quillmark/core/stats/dialogue.hpp"

#include <span>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/section_runs.hpp"

namespace quillmark::core::stats {
namespace {

// Whether each token lies wholly inside one of the spans (ascending,
// disjoint): the first span whose end is not before the token's end is the
// only one that can hold it. Tokens are asked in text order, so that span
// only moves forward and one cursor finds it for every token.
class DialogueCursor {
 public:
  explicit DialogueCursor(std::span<const span::Span> spans) : spans_(spans) {}

  bool holds(const text::Token& token) {
    while (next_ < spans_.size() && spans_[next_].end < token.end) ++next_;
    return next_ < spans_.size() && spans_[next_].start <= token.start;
  }

 private:
  std::span<const span::Span> spans_;
  std::size_t next_ = 0;
};

void add_paragraph(const parse::Paragraph& paragraph, DialogueCursor& dialogue, DialogueRatio& ratio) {
  for (const text::Sentence& sentence : paragraph.sentences) {
    for (const text::Token& token : sentence.tokens) {
      if (dialogue.holds(token)) {
        ++ratio.dialogue_words;
      } else {
        ++ratio.narration_words;
      }
    }
  }
}

void finish(DialogueRatio& ratio) {
  const std::size_t words = ratio.dialogue_words + ratio.narration_words;
  ratio.ratio = words == 0 ? 0 : static_cast<double>(ratio.dialogue_words) / static_cast<double>(words);
}

}  // namespace

DialogueRatio dialogue_ratio(const parse::Document& document) {
  DialogueRatio ratio;
  DialogueCursor dialogue(document.dialogue_spans);
  for (const parse::Paragraph& paragraph : document.paragraphs) add_paragraph(paragraph, dialogue, ratio);
  finish(ratio);
  return ratio;
}

std::vector<SectionDialogue> dialogue_by_section(const parse::Document& document) {
  std::vector<SectionDialogue> rows;
  // The runs come in document order, so one cursor serves them all.
  DialogueCursor dialogue(document.dialogue_spans);
  for (const SectionRun& run : section_runs(document)) {
    DialogueRatio ratio;
    for (const parse::Paragraph& paragraph : run.paragraphs) add_paragraph(paragraph, dialogue, ratio);
    finish(ratio);
    rows.push_back({std::string(run.title), ratio});
  }
  return rows;
}

}  // namespace quillmark::core::stats
