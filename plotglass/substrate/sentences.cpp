#include "plotglass/substrate/sentences.hpp"

#include <array>

#include "common/unicode/white_space.hpp"
#include "common/unicode/utf8.hpp"

namespace plotglass::substrate::sentences {
namespace {

// A lone period after one of these is no sentence end (exact, with case).
constexpr std::array<std::string_view, 27> abbreviations{
    "Mr",     "Mrs",  "Ms",  "Dr",  "Prof", "Sr",  "Jr",  "St",  "Ave", "Blvd", "vs",  "etc", "approx", "dept",
    "est",    "vol",  "Gen", "Gov", "Sgt",  "Cpl", "Pvt", "Lt",  "Col", "Capt", "Maj", "Rev", "Hon"};

bool is_terminator(char c) { return c == '.' || c == '!' || c == '?'; }

// The characters that let a terminator run end a sentence and that are
// skipped before the next one.
bool is_break(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The word that ends at `end`: back to the previous White_Space, '"' or '\''.
std::string_view word_before(std::string_view text, std::size_t end) {
  std::size_t start = end;
  while (start > 0) {
    const common::utf8::Decoded previous = common::utf8::decode_before(text, start);
    const char32_t c = previous.code_point;
    if (c == '"' || c == '\'' || common::unicode::is_white_space(c)) break;
    start -= previous.length;
  }
  return text.substr(start, end - start);
}

bool is_abbreviation(std::string_view word) {
  for (const std::string_view abbreviation : abbreviations) {
    if (word == abbreviation) return true;
  }
  return false;
}

void append_trimmed(std::vector<SentenceSpan>& spans, std::string_view text, std::size_t start, std::size_t end) {
  const std::string_view trimmed = common::unicode::trim_white_space(text.substr(start, end - start));
  if (trimmed.empty()) return;
  const auto offset = static_cast<std::size_t>(trimmed.data() - text.data());
  spans.push_back({offset, offset + trimmed.size()});
}

}  // namespace

std::vector<SentenceSpan> sentence_spans(std::string_view text) {
  std::vector<SentenceSpan> spans;
  const std::size_t size = text.size();
  std::size_t start = 0;
  std::size_t k = 0;
  while (k < size) {
    if (!is_terminator(text[k])) {
      ++k;
      continue;
    }
    std::size_t run_end = k + 1;
    while (run_end < size && is_terminator(text[run_end])) ++run_end;
    if (run_end == k + 1 && text[k] == '.' && is_abbreviation(word_before(text, k))) {
      ++k;
      continue;
    }
    if (run_end < size && !is_break(text[run_end])) {
      k = run_end;
      continue;
    }
    append_trimmed(spans, text, start, run_end);
    start = run_end;
    while (start < size && is_break(text[start])) ++start;
    k = start;
  }
  append_trimmed(spans, text, start, size);
  return spans;
}

std::vector<std::string> split_sentences(std::string_view text) {
  std::vector<std::string> sentences;
  for (const SentenceSpan& span : sentence_spans(text)) {
    sentences.emplace_back(text.substr(span.start, span.end - span.start));
  }
  return sentences;
}

}  // namespace plotglass::substrate::sentences
