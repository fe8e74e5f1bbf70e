/*
 * Splits text into sentences, shortens it, makes slugs from it, and compares weight vectors or
 * word maps by cosine. Sentence splitting works on byte offsets into the caller's text: one scan
 * finds the spans, and the string version copies them out. The functions keep no state between
 * calls.
 */
#include "plotglass/substrate/utils.hpp"

#include <array>
#include <cmath>

#include "common/unicode/white_space.hpp"
#include "common/unicode/utf8.hpp"

namespace plotglass::substrate::utils {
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
  // Stopping at quotes lets an opening quote stand before an abbreviation: in "'Mr. Smith" the
  // word found is "Mr".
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

// The offset is a pointer difference, which requires the trimmed view to point into the same text.
// A stretch of nothing but white space adds no span.
void append_trimmed(std::vector<SentenceSpan>& spans, std::string_view text, std::size_t start, std::size_t end) {
  const std::string_view trimmed = common::unicode::trim_white_space(text.substr(start, end - start));
  if (trimmed.empty()) return;
  const auto offset = static_cast<std::size_t>(trimmed.data() - text.data());
  spans.push_back({offset, offset + trimmed.size()});
}

}  // namespace

// `start` opens the current sentence and `k` scans ahead of it. "Hi. Dr. Ann left" gives {0, 3}
// and {4, 16}: the period after "Dr" is passed over, and the unterminated rest is added at the
// end.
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
    // Only a single period is excused, so "etc..." or "etc.!" can still end a sentence.
    if (run_end == k + 1 && text[k] == '.' && is_abbreviation(word_before(text, k))) {
      ++k;
      continue;
    }
    // A run with text directly after it stays inside the sentence, as in "3.14" or a "Stop!" whose
    // closing quote follows the mark.
    if (run_end < size && !is_break(text[run_end])) {
      k = run_end;
      continue;
    }
    append_trimmed(spans, text, start, run_end);
    start = run_end;
    while (start < size && is_break(text[start])) ++start;
    k = start;
  }
  // Picks up text after the last accepted terminator; if nothing is left, the trimmed stretch is
  // empty and no span is added.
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

// `max` counts bytes, and the cut moves back to a character boundary, so the result can be
// shorter: "café" cut at 4 gives "caf". The view shares the caller's storage.
std::string_view truncate_str(std::string_view text, std::size_t max) {
  if (max >= text.size()) return text;
  return text.substr(0, common::utf8::floor_boundary(text, max));
}

std::string slug(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool pending_dash = false;
  for (const char c : text) {
    const bool upper = c >= 'A' && c <= 'Z';
    if (upper || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) {
      // The dash is written only once another letter or digit arrives, so none leads, trails or
      // doubles: "Hello, World!" becomes "hello-world".
      if (pending_dash && !out.empty()) out.push_back('-');
      pending_dash = false;
      out.push_back(upper ? static_cast<char>(c + ('a' - 'A')) : c);
    } else {
      // Bytes of non-ASCII characters are never ASCII, so a byte walk sees
      // every other character as a run of such bytes.
      pending_dash = true;
    }
  }
  return out.empty() ? "untitled" : out;
}

double cosine_similarity(std::span<const double> a, std::span<const double> b) {
  if (a.size() != b.size()) return 0.0;
  double dot = 0.0;
  double squares_a = 0.0;
  double squares_b = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    dot += a[i] * b[i];
    squares_a += a[i] * a[i];
    squares_b += b[i] * b[i];
  }
  // Multiplying the roots rather than the sums avoids an overflow in the product of two large
  // sums. Empty or all-zero vectors give 0 here and score 0.
  const double norms = std::sqrt(squares_a) * std::sqrt(squares_b);
  return norms == 0.0 ? 0.0 : dot / norms;
}

double map_cosine_similarity(const WordWeights& a, const WordWeights& b) {
  if (a.empty() && b.empty()) return 0.0;
  // Only shared words add to the dot product: look the smaller map's words up
  // in the larger one.
  const WordWeights& smaller = a.size() <= b.size() ? a : b;
  const WordWeights& larger = a.size() <= b.size() ? b : a;
  double dot = 0.0;
  for (const auto& [word, weight] : smaller) {
    if (const auto other = larger.find(word); other != larger.end()) dot += weight * other->second;
  }
  const auto norm = [](const WordWeights& map) {
    double squares = 0.0;
    for (const auto& entry : map) squares += entry.second * entry.second;
    return std::sqrt(squares);
  };
  // The norms cover every word, not just shared ones: {x: 3, y: 4} against {x: 1} gives 3 / (5 *
  // 1) = 0.6. The threshold below also turns an empty map or vanishingly small weights into 0.
  const double norms = norm(a) * norm(b);
  if (norms < 1e-10) return 0.0;
  return dot / norms;
}

}  // namespace plotglass::substrate::utils
