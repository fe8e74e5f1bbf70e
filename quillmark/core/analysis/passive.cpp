#include "quillmark/core/analysis/passive.hpp"

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/text/word_screen.hpp"

namespace quillmark::core::analysis {
namespace {

constexpr std::array<std::string_view, 8> forms_of_be = {"am", "is", "are", "was", "were", "be", "been", "being"};

// Most words differ from every form of "be" in length, first or last byte;
// the screen turns them away without a string comparison, whose branches on
// word length are hard to predict.
const text::WordScreen& be_screen() {
  static const text::WordScreen screen = [] {
    text::WordScreen forms;
    for (const std::string_view form : forms_of_be) forms.add(form);
    return forms;
  }();
  return screen;
}

bool is_form_of_be(std::string_view word) {
  return be_screen().may_hold(word) && std::find(forms_of_be.begin(), forms_of_be.end(), word) != forms_of_be.end();
}

bool is_participle(std::string_view word, const lexicon::Lexicon& lexicon) {
  return lexicon.participles.contains(word) || (word.size() >= 4 && word.ends_with("ed"));
}

// The index one past the last token of a construction that starts with the
// form of "be" at `be`, or 0 when none starts there.
std::size_t construction_end(std::span<const text::Token> tokens, std::size_t be, const lexicon::Lexicon& lexicon) {
  std::size_t participle = be + 1;
  // One -ly word may stand between (any, listed non-adverbs included).
  if (participle < tokens.size() && tokens[participle].word.ends_with("ly") &&
      !is_participle(tokens[participle].word, lexicon)) {
    ++participle;
  }
  if (participle >= tokens.size() || !is_participle(tokens[participle].word, lexicon)) return 0;
  const std::size_t after = participle + 1;
  return after < tokens.size() && tokens[after].word == "by" ? after + 1 : after;
}

std::string joined_words(std::span<const text::Token> tokens) {
  std::string text;
  for (const text::Token& token : tokens) {
    if (!text.empty()) text.push_back(' ');
    text += token.word;
  }
  return text;
}

}  // namespace

std::vector<StyleIssue> passive_issues(const parse::Document& document, const lexicon::Lexicon& lexicon) {
  std::vector<StyleIssue> issues;
  for (const parse::Paragraph& paragraph : document.paragraphs) {
    for (const text::Sentence& sentence : paragraph.sentences) {
      const std::span<const text::Token> tokens = sentence.tokens;
      std::size_t i = 0;
      while (i < tokens.size()) {
        const std::size_t end = is_form_of_be(tokens[i].word) ? construction_end(tokens, i, lexicon) : 0;
        if (end == 0) {
          ++i;
          continue;
        }
        const std::span<const text::Token> construction = tokens.subspan(i, end - i);
        issues.push_back({joined_words(construction), rule::passive, construction.front().start,
                          construction.back().end});
        i = end;
      }
    }
  }
  return issues;
}

}  // namespace quillmark::core::analysis
