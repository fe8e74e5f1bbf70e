#include "plotglass/substrate/text.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "common/unicode/white_space.hpp"
#include "common/unicode/utf8.hpp"
#include "embedded/stopword_list.hpp"
#include "plotglass/substrate/utils.hpp"
#include "plotglass/substrate/word_list.hpp"

namespace plotglass::substrate::text {
namespace {

std::string_view trim_apostrophes(std::string_view piece) {
  const std::size_t start = piece.find_first_not_of('\'');
  if (start == std::string_view::npos) return {};
  return piece.substr(start, piece.find_last_not_of('\'') + 1 - start);
}

}  // namespace

const regex::Regex& word_split_regex() {
  static const regex::Regex pattern = regex::compile_fixed(R"([^\w']+)", "invalid word split regex");
  return pattern;
}

const regex::Regex& word_tokenize_re() {
  static const regex::Regex pattern = regex::compile_fixed("[a-z]+", "word tokenize regex");
  return pattern;
}

const regex::Regex& sentence_regex() {
  static const regex::Regex pattern = regex::compile_fixed(
      R"((?x)(?:(?:Mr|Mrs|Ms|Dr|Prof|Sr|Jr|St|Inc|Ltd|Corp|vs|etc|Vol|Gen|Sgt|Capt|Col|Maj|Rev|Ave|Blvd)\.))"
      R"(|(?:(?:e\.g|i\.e|a\.m|p\.m|U\.S|U\.K)\.)|(?:\d+\.\d+)|([.!?\x{2026}][.!?\x{2026}]*))",
      "invalid sentence regex");
  return pattern;
}

const std::unordered_set<std::string_view>& stopwords() {
  static const std::unordered_set<std::string_view> words = [] {
    const auto list = word_list::lines(embedded::stopword_list());
    return std::unordered_set<std::string_view>(list.begin(), list.end());
  }();
  return words;
}

std::vector<std::string> tokenize_words(std::string_view text) {
  std::vector<std::string> tokens;
  tokens.reserve(text.size() / 8);
  for_each_word_token(text, [&](std::string_view token) { tokens.emplace_back(token); });
  return tokens;
}

// The pieces between the separators of `word_split_regex`, found by a direct
// scan over the same word characters: a piece is a maximal run of word
// characters and straight apostrophes.
void for_each_word_token(std::string_view text, const std::function<void(std::string_view)>& visit) {
  std::string lowered;
  const auto emit = [&](std::size_t start, std::size_t end, bool ascii) {
    const std::string_view word = trim_apostrophes(text.substr(start, end - start));
    if (word.empty()) return;
    if (!ascii) {
      lowered = common::unicode::to_lower(word);
      return visit(lowered);
    }
    if (std::ranges::none_of(word, [](char c) { return c >= 'A' && c <= 'Z'; })) return visit(word);
    lowered.assign(word);
    for (char& c : lowered) {
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + ('a' - 'A'));
    }
    visit(lowered);
  };
  std::size_t piece_start = 0;
  bool in_piece = false;
  bool piece_ascii = true;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const auto byte = static_cast<unsigned char>(text[pos]);
    bool member;
    std::size_t length = 1;
    if (byte < 0x80) {
      member = byte == '\'' || regex::is_word_character(byte);
    } else {
      const common::utf8::Decoded decoded = common::utf8::decode(text, pos);
      member = regex::is_word_character(decoded.code_point);
      length = decoded.length;
    }
    if (member && !in_piece) {
      piece_start = pos;
      piece_ascii = true;
      in_piece = true;
    } else if (!member && in_piece) {
      emit(piece_start, pos, piece_ascii);
      in_piece = false;
    }
    piece_ascii = piece_ascii && byte < 0x80;
    pos += length;
  }
  if (in_piece) emit(piece_start, text.size(), piece_ascii);
}

namespace {

// The matches of `sentence_regex`, found by a direct scan. The pattern tries
// its four alternatives at each character in turn and skips a match whole;
// only runs of terminators count. Every match holds a period, a "!", a "?",
// an ellipsis or a digit, so the scan jumps from one of those characters to
// the next: at a period it first looks back for a literal (an abbreviation
// with its period, or a dotted form whose first period this is) that begins
// after the previous match, which the pattern would have found first.
constexpr std::array<std::string_view, 22> counted_abbreviations{
    "Mr", "Mrs", "Ms", "Dr", "Prof", "Sr", "Jr", "St", "Inc", "Ltd", "Corp",
    "vs", "etc", "Vol", "Gen", "Sgt", "Capt", "Col", "Maj", "Rev", "Ave", "Blvd"};
constexpr std::array<std::string_view, 6> dotted_forms{"e.g.", "i.e.", "a.m.", "p.m.", "U.S.", "U.K."};
constexpr char32_t ellipsis = 0x2026;

// Bytes that may be part of a match's anchor: terminators, digits and every
// byte of a non-ASCII character (an ellipsis or a non-ASCII digit).
constexpr std::array<bool, 256> anchor_bytes = [] {
  std::array<bool, 256> anchors{};
  for (int byte = 0x80; byte < 256; ++byte) anchors[byte] = true;
  for (char digit = '0'; digit <= '9'; ++digit) anchors[static_cast<unsigned char>(digit)] = true;
  for (const char c : {'.', '!', '?'}) anchors[static_cast<unsigned char>(c)] = true;
  return anchors;
}();

// End of the literal that holds the period at `period` and begins at or
// after `from`, the earliest beginning winning; 0 when there is none.
std::size_t literal_end(std::string_view text, std::size_t period, std::size_t from) {
  std::size_t best_start = period + 1;
  std::size_t best_end = 0;
  for (const std::string_view abbreviation : counted_abbreviations) {
    if (period < from + abbreviation.size()) continue;
    const std::size_t start = period - abbreviation.size();
    if (start < best_start && text.substr(start, abbreviation.size()) == abbreviation) {
      best_start = start;
      best_end = period + 1;
    }
  }
  if (period > from && period - 1 < best_start) {
    for (const std::string_view form : dotted_forms) {
      if (text.substr(period - 1, form.size()) == form) {
        best_start = period - 1;
        best_end = period - 1 + form.size();
      }
    }
  }
  return best_end;
}

// The character at `pos` when it is a decimal digit (Unicode Nd).
std::optional<std::size_t> digit_length(std::string_view text, std::size_t pos) {
  if (pos >= text.size()) return std::nullopt;
  const auto byte = static_cast<unsigned char>(text[pos]);
  if (byte < 0x80) return byte >= '0' && byte <= '9' ? std::optional<std::size_t>(1) : std::nullopt;
  const common::utf8::Decoded decoded = common::utf8::decode(text, pos);
  if (!common::unicode::is_decimal_digit(decoded.code_point)) return std::nullopt;
  return decoded.length;
}

std::size_t digits_end(std::string_view text, std::size_t pos) {
  while (const auto length = digit_length(text, pos)) pos += *length;
  return pos;
}

// End of the match that begins with the digit at `pos`: the decimal number
// (digits, a period, digits), or, when there is none, the end of the digits,
// since every digit of the run fails as the first did.
std::size_t after_digits(std::string_view text, std::size_t pos) {
  const std::size_t integer_end = digits_end(text, pos);
  if (integer_end >= text.size() || text[integer_end] != '.') return integer_end;
  const std::size_t fraction_end = digits_end(text, integer_end + 1);
  return fraction_end > integer_end + 1 ? fraction_end : integer_end;
}

// Length of the terminator (".", "!", "?" or "…") at `pos`, or 0.
std::size_t terminator_length(std::string_view text, std::size_t pos) {
  const char c = text[pos];
  if (c == '.' || c == '!' || c == '?') return 1;
  if (static_cast<unsigned char>(c) == 0xE2 && common::utf8::decode(text, pos).code_point == ellipsis) return 3;
  return 0;
}

std::size_t after_terminators(std::string_view text, std::size_t pos) {
  while (pos < text.size()) {
    const std::size_t length = terminator_length(text, pos);
    if (length == 0) break;
    pos += length;
  }
  return pos;
}

}  // namespace

std::size_t count_sentences(std::string_view text) {
  const std::string_view trimmed = common::unicode::trim_white_space(text);
  if (trimmed.empty()) return 0;
  std::size_t count = 0;
  std::size_t match_end = 0;  // where the pattern looks for its next match
  std::size_t pos = 0;
  while (true) {
    while (pos < trimmed.size() && !anchor_bytes[static_cast<unsigned char>(trimmed[pos])]) ++pos;
    if (pos >= trimmed.size()) break;
    const auto byte = static_cast<unsigned char>(trimmed[pos]);
    if (byte == '.') {
      if (const std::size_t end = literal_end(trimmed, pos, match_end)) {
        pos = end;
      } else {
        pos = after_terminators(trimmed, pos);
        ++count;
      }
    } else if (byte == '!' || byte == '?') {
      pos = after_terminators(trimmed, pos);
      ++count;
    } else if (byte < 0x80) {
      pos = after_digits(trimmed, pos);
    } else {
      const common::utf8::Decoded decoded = common::utf8::decode(trimmed, pos);
      if (decoded.code_point == ellipsis) {
        pos = after_terminators(trimmed, pos);
        ++count;
      } else if (common::unicode::is_decimal_digit(decoded.code_point)) {
        pos = after_digits(trimmed, pos);
      } else {
        pos += decoded.length;
        continue;  // no match here: the pattern went on looking
      }
    }
    match_end = pos;
  }
  return count == 0 ? 1 : count;
}

std::vector<std::string_view> split_sentences(std::string_view text) {
  std::vector<std::string_view> sentences;
  for (const utils::SentenceSpan& span : utils::sentence_spans(text)) {
    sentences.push_back(text.substr(span.start, span.end - span.start));
  }
  return sentences;
}

std::vector<std::string> content_tokens(std::string_view text) {
  std::vector<std::string> tokens = tokenize_words(text);
  const auto& stop = stopwords();
  std::erase_if(tokens, [&](const std::string& token) { return token.size() <= 2 || stop.contains(token); });
  return tokens;
}

regex::Regex word_boundary_regex(std::string_view word) {
  try {
    return regex::Regex::compile("(?i)\\b" + regex::escape(word) + "\\b");
  } catch (const regex::CompileError& error) {
    // Only a word beyond the engine's size limit gets here: a bad input, not a
    // broken program.
    throw regex::CompileError(std::string("invalid word-boundary regex: ") + error.what());
  }
}

}  // namespace plotglass::substrate::text
