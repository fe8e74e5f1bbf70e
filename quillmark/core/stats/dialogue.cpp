#include "quillmark/core/stats/dialogue.hpp"

#include <algorithm>
#include <span>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/section_runs.hpp"

namespace quillmark::core::stats {
namespace {

// Whether the token lies wholly inside one of the spans (ascending, disjoint):
// the first span whose end is not before the token's end is the only one that
// can hold it.
bool in_dialogue(const text::Token& token, std::span<const span::Span> spans) {
  const auto candidate = std::partition_point(spans.begin(), spans.end(),
                                              [&](const span::Span& span) { return span.end < token.end; });
  return candidate != spans.end() && candidate->start <= token.start;
}

void add_paragraph(const parse::Paragraph& paragraph, std::span<const span::Span> spans, DialogueRatio& ratio) {
  for (const text::Sentence& sentence : paragraph.sentences) {
    for (const text::Token& token : sentence.tokens) {
      if (in_dialogue(token, spans)) {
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
  for (const parse::Paragraph& paragraph : document.paragraphs) add_paragraph(paragraph, document.dialogue_spans, ratio);
  finish(ratio);
  return ratio;
}

std::vector<SectionDialogue> dialogue_by_section(const parse::Document& document) {
  std::vector<SectionDialogue> rows;
  for (const SectionRun& run : section_runs(document)) {
    DialogueRatio ratio;
    for (const parse::Paragraph& paragraph : run.paragraphs) add_paragraph(paragraph, document.dialogue_spans, ratio);
    finish(ratio);
    rows.push_back({std::string(run.title), ratio});
  }
  return rows;
}

}  // namespace quillmark::core::stats
