// Invariants of the document model over real texts: every corpus file and
// every CommonMark example, in each input format.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "common/unicode/utf8.hpp"
#include "quillmark/core/parse/document.hpp"

namespace {

using namespace quillmark::core;
namespace fs = std::filesystem;

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// The examples of the CommonMark test suite: between a line of 32 backticks
// followed by " example" and a line of 32 backticks, the Markdown comes before
// a line holding one full stop. A right arrow stands for a tab.
std::vector<std::string> commonmark_examples() {
  const std::string suite = read_file(fs::path(PROJECT_SOURCE_DIR) / "node_modules/commonmark-spec/spec.txt");
  const std::string fence(32, '`');
  std::vector<std::string> examples;
  std::istringstream lines(suite);
  std::string line, markdown;
  enum { Outside, Markdown, Html } state = Outside;
  while (std::getline(lines, line)) {
    if (state == Outside && line == fence + " example") {
      state = Markdown;
      markdown.clear();
    } else if (state == Markdown && line == ".") {
      state = Html;
    } else if (state == Markdown) {
      const std::string_view arrow = "\u2192";
      for (std::size_t pos = 0; pos < line.size();) {
        const std::size_t next = std::min(line.find(arrow, pos), line.size());
        markdown.append(line, pos, next - pos);
        if (next < line.size()) markdown += '\t';
        pos = next + arrow.size();
      }
      markdown += '\n';
    } else if (state == Html && line == fence) {
      examples.push_back(markdown);
      state = Outside;
    }
  }
  return examples;
}

bool inside(std::size_t start, std::size_t end, std::size_t outer_start, std::size_t outer_end) {
  return outer_start <= start && start <= end && end <= outer_end;
}

bool on_boundaries(std::string_view text, std::size_t start, std::size_t end) {
  return common::utf8::is_char_boundary(text, start) && common::utf8::is_char_boundary(text, end);
}

void check_document(const std::string& text, const char* format, const std::string& name) {
  SCOPED_TRACE(name + " as " + format);
  auto built = parse::build_document(text, std::string_view(format));
  ASSERT_TRUE(std::holds_alternative<parse::Document>(built));
  const parse::Document& document = std::get<parse::Document>(built);
  const std::string& masked = document.masked;

  ASSERT_EQ(masked.size(), text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    ASSERT_EQ(text[i] == '\n', masked[i] == '\n') << "line feed moved at byte " << i;
  ASSERT_TRUE(common::utf8::is_valid(masked));

  for (const parse::Paragraph& paragraph : document.paragraphs) {
    ASSERT_TRUE(inside(paragraph.start, paragraph.end, 0, text.size()));
    ASSERT_TRUE(on_boundaries(text, paragraph.start, paragraph.end));
    ASSERT_FALSE(paragraph.sentences.empty());
    for (const text::Sentence& sentence : paragraph.sentences) {
      ASSERT_TRUE(inside(sentence.start, sentence.end, paragraph.start, paragraph.end));
      ASSERT_TRUE(on_boundaries(text, sentence.start, sentence.end));
      for (const text::Token& token : sentence.tokens) {
        ASSERT_TRUE(inside(token.start, token.end, sentence.start, sentence.end));
        ASSERT_TRUE(on_boundaries(text, token.start, token.end));
      }
    }
  }

  // Quoted spans lie inside their paragraph; screenplay dialogue spans are
  // whole lines of the text, whose blanked notes may leave no paragraph.
  const bool quoted = document.format != parse::InputFormat::Fountain;
  std::size_t paragraph = 0;
  std::size_t previous_end = 0;
  for (const span::Span& span : document.dialogue_spans) {
    ASSERT_TRUE(inside(span.start, span.end, previous_end, text.size()));
    ASSERT_TRUE(on_boundaries(text, span.start, span.end));
    ASSERT_LT(span.start, span.end);
    previous_end = span.end;
    if (!quoted) continue;
    while (paragraph < document.paragraphs.size() && document.paragraphs[paragraph].end < span.start) ++paragraph;
    ASSERT_LT(paragraph, document.paragraphs.size());
    ASSERT_TRUE(inside(span.start, span.end, document.paragraphs[paragraph].start, document.paragraphs[paragraph].end));
  }
}

TEST(MaskingProperties, CorpusFiles) {
  std::size_t files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(PROJECT_SOURCE_DIR) / "corpus")) {
    if (!entry.is_regular_file()) continue;
    const std::string text = read_file(entry.path());
    for (const char* format : {"markdown", "plain", "fountain"}) check_document(text, format, entry.path().string());
    ++files;
  }
  EXPECT_GT(files, 0u);
}

TEST(MaskingProperties, CommonMarkExamples) {
  const std::vector<std::string> examples = commonmark_examples();
  ASSERT_GT(examples.size(), 600u) << "CommonMark examples not found under node_modules: run scripts/setup.sh";
  for (std::size_t i = 0; i < examples.size(); ++i)
    for (const char* format : {"markdown", "plain", "fountain"})
      check_document(examples[i], format, "example " + std::to_string(i + 1));
}

// Texts the corpus lacks: NUL bytes, CRLF line ends, and characters whose
// UTF-8 bytes look like White_Space when read one byte at a time ("à" ends in
// 0xA0, "Å" in 0x85) next to real multi-byte White_Space.
TEST(MaskingProperties, EdgeTexts) {
  using namespace std::string_literals;
  const std::string texts[] = {
      "nul\0byte *in* text\0\n\n# \0 head\n\0"s,
      "line\u2028separator\u0085next\u00A0line \u00C5\n===\nvoil\u00E0\n",
      "- voil\u00E0\u00A0\n  > \u3000quoted\u3000\n| t\u00E0ble |\n1. \u00C5\n",
      "\u201CCurly\u201D \u00ABangle\u00BB \"straight\" \u2014 e\u0301 \U0001F600 [l\u00E0](x) `c\u00E0`\n",
      "---\r\na: \u00E0\r\n---\r\n\r\nText \u00C5\r\n\r\n```\r\ncode\r\n```\r\n",
      "Title: Caf\u00E9\n\n\u00C9MILE\nBonjour \u00E0 *toi*.\n(\u00E0 part)\n\n[[note \u00E0]] /* \u00C5 */ \u00E0\n",
  };
  for (std::size_t i = 0; i < std::size(texts); ++i)
    for (const char* format : {"markdown", "plain", "fountain"})
      check_document(texts[i], format, "edge text " + std::to_string(i));
}

}  // namespace
