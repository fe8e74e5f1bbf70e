#include "quillmark/core/stats/readability.hpp"

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/section_runs.hpp"
#include "quillmark/core/stats/word_index.hpp"
#include "quillmark/core/text/syllables.hpp"

namespace quillmark::core::stats {
namespace {

std::size_t alphanumeric_count(std::string_view word) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < word.size();) {
    const auto byte = static_cast<unsigned char>(word[pos]);
    if (byte < 0x80) {
      if (common::ascii::is_alphanumeric(byte)) ++count;
      ++pos;
      continue;
    }
    const common::utf8::Decoded c = common::utf8::decode(word, pos);
    if (common::unicode::is_alphanumeric(c.code_point)) ++count;
    pos += c.length;
  }
  return count;
}

bool starts_upper_case(std::string_view word) {
  const common::utf8::Decoded first = common::utf8::decode(word, 0);
  return common::ascii::is_upper(first.code_point) || common::unicode::is_uppercase(first.code_point);
}

// What the formulas read of one word as written. Tokens are never empty, so
// every word read here has a first character.
struct WordFigures {
  std::size_t syllables = 0;
  std::size_t letters = 0;
  bool complex_unless_capitalised = false;  // 3+ syllables, no hyphen
};

WordFigures figures_of(std::string_view word) {
  const std::size_t syllables = text::syllable_count(word);
  return {syllables, alphanumeric_count(word), syllables >= 3 && word.find('-') == std::string_view::npos};
}

// Each token's figures from its own text.
class WrittenFigures {
 public:
  explicit WrittenFigures(std::string_view text) : text_(text) {}

  std::string_view text() const { return text_; }
  WordFigures next(std::string_view written) const { return figures_of(written); }

 private:
  std::string_view text_;
};

// Each token's figures from the word table, computed once per distinct word
// for the words written in ASCII: such a word is its normal form but for its
// capitals, which change none of its figures. A token is written in ASCII
// exactly when its normal form is ASCII and as long: a character outside ASCII
// normalises to characters outside it or to one ASCII byte, shorter than
// itself. Tokens are asked for in text order.
class TableFigures {
 public:
  TableFigures(std::string_view text, const WordIndex& index)
      : text_(text), index_(index), words_(index.words.size()) {}

  std::string_view text() const { return text_; }

  WordFigures next(std::string_view written) {
    const std::uint32_t id = index_.word_ids[position_++];
    TableWord& word = words_[id];
    if (word.state == unknown) {
      const std::string_view normal = index_.words[id];
      const bool ascii = common::utf8::ascii_run_end(normal, 0, normal.size()) == normal.size();
      word.state = ascii ? ascii_word : other_word;
      if (ascii) {
        word.figures = figures_of(normal);
        word.size = normal.size();
      }
    }
    if (word.state == ascii_word && written.size() == word.size) return word.figures;
    return figures_of(written);
  }

 private:
  enum State : std::uint8_t { unknown, ascii_word, other_word };
  // What a token needs of its word, side by side.
  struct TableWord {
    WordFigures figures;
    std::size_t size = 0;  // of the normal form, for an ASCII one
    State state = unknown;
  };

  std::string_view text_;
  const WordIndex& index_;
  std::vector<TableWord> words_;
  std::size_t position_ = 0;
};

template <typename Figures>
void add_paragraph(Figures& figures, const parse::Paragraph& paragraph, ReadabilityCounts& counts) {
  counts.sentences += paragraph.sentences.size();
  for (const text::Sentence& sentence : paragraph.sentences) {
    for (const text::Token& token : sentence.tokens) {
      const std::string_view word = figures.text().substr(token.start, token.end - token.start);
      const WordFigures figured = figures.next(word);
      ++counts.words;
      counts.syllables += figured.syllables;
      counts.letters += figured.letters;
      if (figured.complex_unless_capitalised && !starts_upper_case(word)) ++counts.complex_words;
    }
  }
}

template <typename Figures>
ReadabilityCounts paragraphs_counts(Figures& figures, std::span<const parse::Paragraph> paragraphs) {
  ReadabilityCounts counts;
  for (const parse::Paragraph& paragraph : paragraphs) add_paragraph(figures, paragraph, counts);
  return counts;
}

void add_counts(ReadabilityCounts& total, const ReadabilityCounts& part) {
  total.words += part.words;
  total.sentences += part.sentences;
  total.syllables += part.syllables;
  total.letters += part.letters;
  total.complex_words += part.complex_words;
}

// The section runs split the paragraphs in order, without gap or overlap, so
// the document's counts are the sums of the runs' counts: whole numbers, the
// same whichever way they are added up.
template <typename Figures>
ReadabilityOverview overview_of(const parse::Document& document, Figures& figures) {
  ReadabilityOverview overview;
  ReadabilityCounts total;
  for (const SectionRun& run : section_runs(document)) {
    const ReadabilityCounts counts = paragraphs_counts(figures, run.paragraphs);
    add_counts(total, counts);
    overview.sections.push_back({std::string(run.title), readability_from_counts(counts)});
  }
  overview.document = readability_from_counts(total);
  return overview;
}

}  // namespace

Readability readability_from_counts(const ReadabilityCounts& counts) {
  Readability scores;
  if (counts.words == 0 || counts.sentences == 0) return scores;
  const auto w = static_cast<double>(counts.words);
  const auto s = static_cast<double>(counts.sentences);
  const auto sy = static_cast<double>(counts.syllables);
  const auto l = static_cast<double>(counts.letters);
  const auto c = static_cast<double>(counts.complex_words);
  // Each formula in this exact order of operations, so that results agree to
  // the last bit wherever they are computed.
  scores.flesch_reading_ease = (206.835 + (-1.015 * (w / s))) + (-84.6 * (sy / w));
  scores.flesch_kincaid_grade = ((0.39 * (w / s)) + (11.8 * (sy / w))) - 15.59;
  scores.gunning_fog = ((w / s) + ((c * 100) / w)) * 0.4;
  scores.coleman_liau = ((((l / w) * 100) * 0.0588) - (((s / w) * 100) * 0.296)) - 15.8;
  scores.automated_readability = (((l / w) * 4.71) + ((w / s) * 0.5)) - 21.43;
  scores.words = counts.words;
  scores.sentences = counts.sentences;
  return scores;
}

Readability readability_scores(const parse::Document& document) {
  WrittenFigures figures(document.text);
  return readability_from_counts(paragraphs_counts(figures, document.paragraphs));
}

std::vector<SectionReadability> section_readability(const parse::Document& document) {
  return readability_overview(document).sections;
}

ReadabilityOverview readability_overview(const parse::Document& document) {
  WrittenFigures figures(document.text);
  return overview_of(document, figures);
}

ReadabilityOverview readability_overview(const parse::Document& document, const WordIndex& index) {
  TableFigures figures(document.text, index);
  return overview_of(document, figures);
}

}  // namespace quillmark::core::stats
