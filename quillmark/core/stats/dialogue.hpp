#pragma once
// The share of a document's words that lie inside dialogue.
#include <cstddef>
#include <string>
#include <vector>

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::stats {

struct DialogueRatio {
  std::size_t dialogue_words = 0;   // tokens wholly inside a dialogue span
  std::size_t narration_words = 0;  // the other tokens
  double ratio = 0;                 // dialogue words / all words; 0 without words
};

struct SectionDialogue {
  std::string section;  // the section's title, or "(untitled)"
  DialogueRatio ratio;
};

DialogueRatio dialogue_ratio(const parse::Document& document);

// One row per run of consecutive paragraphs with the same section.
std::vector<SectionDialogue> dialogue_by_section(const parse::Document& document);

}  // namespace quillmark::core::stats
