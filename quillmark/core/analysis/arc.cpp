/*
 * Builds one row of figures per section run in two passes. The first walks the paragraphs of the
 * runs, totals tokens and sentences, and notes for each paragraph the index of its row. The second
 * takes the adverb and passive issues, finds the paragraph holding each by binary search and
 * counts the issue in that paragraph's row. The rates per 1,000 words come last, since they need
 * both the word totals and the finished counts.
 */
#include "quillmark/core/analysis/arc.hpp"

#include <algorithm>
#include <optional>

#include "quillmark/core/analysis/passive.hpp"
#include "quillmark/core/analysis/style_checks.hpp"
#include "quillmark/core/parse/document.hpp"
#include "quillmark/core/stats/dialogue.hpp"
#include "quillmark/core/stats/section_runs.hpp"

namespace quillmark::core::analysis {

namespace {

// The paragraph that holds [start, end) wholly, if any (paragraphs are
// ascending and disjoint).
std::optional<std::size_t> paragraph_holding(const parse::Document& document, std::size_t start, std::size_t end) {
  const auto& paragraphs = document.paragraphs;
  const auto after = std::partition_point(paragraphs.begin(), paragraphs.end(),
                                          [&](const parse::Paragraph& p) { return p.start <= start; });
  // The paragraph before `after` is the last to start at or before `start`, so it is the only
  // candidate. With paragraphs [0, 10) and [12, 20), the range [13, 18) gives index 1, while [8,
  // 14) crosses an end and gives none.
  if (after == paragraphs.begin() || std::prev(after)->end < end) return std::nullopt;
  return static_cast<std::size_t>(std::prev(after) - paragraphs.begin());
}

// Adds 1 to `count` of the row of the paragraph holding each issue. Sections
// never come back once left, so that row is the row of the paragraph's
// section.
template <class Count>
void tally_issues(const parse::Document& document, const std::vector<StyleIssue>& issues,
                  const std::vector<std::size_t>& row_of_paragraph, std::vector<ArcRow>& rows, Count count) {
  for (const StyleIssue& issue : issues) {
    if (const auto paragraph = paragraph_holding(document, issue.start, issue.end)) {
      ++count(rows[row_of_paragraph[*paragraph]]);
    }
  }
}

double per(std::size_t part, std::size_t whole, double scale) {
  return whole == 0 ? 0.0 : static_cast<double>(part) * scale / static_cast<double>(whole);
}

}  // namespace

std::vector<ArcRow> section_arc_rows(const parse::Document& document, const lexicon::Lexicon& lexicon) {
  const std::vector<stats::SectionRun> runs = stats::section_runs(document);
  const std::vector<stats::SectionDialogue> dialogue = stats::dialogue_by_section(document);

  std::vector<ArcRow> rows(runs.size());
  std::vector<std::size_t> row_of_paragraph;
  row_of_paragraph.reserve(document.paragraphs.size());
  for (std::size_t r = 0; r < runs.size(); ++r) {
    ArcRow& row = rows[r];
    row.section = runs[r].title;
    // Indexing by `r` relies on dialogue_by_section returning its entries for the same runs in the
    // same order as section_runs.
    row.dialogue_ratio = dialogue[r].ratio.ratio;
    std::size_t sentences = 0;
    for (const parse::Paragraph& paragraph : runs[r].paragraphs) {
      // One entry per paragraph in run order: tally_issues indexes this list by document
      // paragraph, so the runs must cover all paragraphs in text order.
      row_of_paragraph.push_back(r);
      sentences += paragraph.sentences.size();
      for (const text::Sentence& sentence : paragraph.sentences) row.words += sentence.tokens.size();
    }
    row.sentence_words_mean = per(row.words, sentences, 1.0);
  }

  tally_issues(document, adverb_issues(document, lexicon), row_of_paragraph, rows,
               [](ArcRow& row) -> std::size_t& { return row.adverbs; });
  tally_issues(document, passive_issues(document, lexicon), row_of_paragraph, rows,
               [](ArcRow& row) -> std::size_t& { return row.passive; });
  for (ArcRow& row : rows) {
    // For example, 3 adverbs in 1,500 words give 2.0.
    row.adverbs_per_1k = per(row.adverbs, row.words, 1000.0);
    row.passive_per_1k = per(row.passive, row.words, 1000.0);
  }
  return rows;
}

}  // namespace quillmark::core::analysis
