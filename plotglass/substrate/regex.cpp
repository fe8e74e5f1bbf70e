/*
 * Compiles patterns with PCRE2 and runs every search through its C interface, turning error codes
 * into exceptions. Regex::compile rewrites the pattern, compiles it and hands the result to a
 * shared pointer. Searches then go through Matches, whose next() keeps the position and refills
 * one Captures in place; find, find_all, split and is_match are loops or single steps over it,
 * while match_at calls the engine directly. Fixed patterns go through compile_fixed, which stops
 * the process on failure.
 */
#include "plotglass/substrate/regex.hpp"

// Must come before the include: it maps PCRE2's generic names to the 8-bit library, whose "_8"
// types the header declares in advance.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <cstdint>
#include <limits>
#include <utility>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "plotglass/substrate/fatal.hpp"
#include "plotglass/substrate/regex_syntax.hpp"

namespace plotglass::substrate::regex {
namespace {

std::string error_message(int code) {
  PCRE2_UCHAR buffer[256];
  const int length = pcre2_get_error_message(code, buffer, sizeof buffer);
  // A negative length means that PCRE2 has no text for the code or that the buffer was too small,
  // so the number itself is reported.
  if (length < 0) return "PCRE2 error " + std::to_string(code);
  return std::string(reinterpret_cast<const char*>(buffer), static_cast<std::size_t>(length));
}

struct CodeDeleter {
  // The cast is needed because Regex holds the code as const while PCRE2 frees a non-const
  // pointer. It runs when the last copy of the Regex goes.
  void operator()(const pcre2_code* code) const { pcre2_code_free(const_cast<pcre2_code*>(code)); }
};

// An owner for the context, so that it is freed when compile throws as well.
struct CompileContext {
  CompileContext() : context(pcre2_compile_context_create(nullptr)) {
    if (context == nullptr) throw std::bad_alloc();
    // Set explicitly because the default depends on how PCRE2 was built. With it, "." stops at a
    // line feed but matches a carriage return.
    pcre2_set_newline(context, PCRE2_NEWLINE_LF);
  }
  ~CompileContext() { pcre2_compile_context_free(context); }
  CompileContext(const CompileContext&) = delete;
  CompileContext& operator=(const CompileContext&) = delete;
  pcre2_compile_context* context;
};

}  // namespace

Regex Regex::compile(std::string_view pattern) {
  const std::string rewritten = with_unicode_classes(pattern);
  CompileContext context;
  int error = 0;
  PCRE2_SIZE offset = 0;
  // PCRE2_DOLLAR_ENDONLY keeps "$" from also matching before a final line feed: "end$" does not
  // match "end\n".
  pcre2_code* code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(rewritten.data()), rewritten.size(),
                                   PCRE2_UTF | PCRE2_UCP | PCRE2_DOLLAR_ENDONLY, &error, &offset,
                                   context.context);
  if (code == nullptr) throw CompileError("invalid pattern: " + error_message(error));
  // Without JIT support the interpreter serves, with the same results.
  pcre2_jit_compile(code, PCRE2_JIT_COMPLETE);
  return Regex(std::shared_ptr<const pcre2_code>(code, CodeDeleter{}));
}

bool Regex::is_match(std::string_view text) const { return find(text).has_value(); }

// Runs a single step of the iteration, so a failed search throws here and in is_match instead of
// reading as no match.
std::optional<Span> Regex::find(std::string_view text) const {
  Matches matches(*this, text);
  if (!matches.next()) return std::nullopt;
  return matches.captures().span();
}

std::optional<Span> Regex::match_at(const CheckedText& text, std::size_t start) const {
  // One pair of offsets is enough, since only the whole match is returned. For a pattern with
  // groups PCRE2 then answers 0, meaning too little room, which is still a match; hence the test
  // below is for a negative result.
  pcre2_match_data* data = pcre2_match_data_create(1, nullptr);
  if (data == nullptr) throw std::bad_alloc();
  // Anchoring at match time leaves JIT aside: the interpreter runs it.
  const std::string_view subject = text.view();
  const int result = pcre2_match(code_.get(), reinterpret_cast<PCRE2_SPTR>(subject.data()), subject.size(), start,
                                 PCRE2_ANCHORED | PCRE2_NO_UTF_CHECK, data, nullptr);
  const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
  // Copied out before the match data that owns the offsets is freed.
  const Span span{ovector[0], ovector[1]};
  pcre2_match_data_free(data);
  if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (result < 0) throw MatchError("pattern search failed: " + error_message(result));
  return span;
}

std::vector<Span> Regex::find_all(std::string_view text) const {
  std::vector<Span> spans;
  for (Matches matches(*this, text); matches.next();) spans.push_back(matches.captures().span());
  return spans;
}

std::vector<Span> Regex::find_all(const CheckedText& text) const {
  std::vector<Span> spans;
  for (Matches matches(*this, text); matches.next();) spans.push_back(matches.captures().span());
  return spans;
}

std::size_t Regex::memory_bytes() const {
  std::size_t code = 0;
  std::size_t jit = 0;
  pcre2_pattern_info(code_.get(), PCRE2_INFO_SIZE, &code);
  pcre2_pattern_info(code_.get(), PCRE2_INFO_JITSIZE, &jit);  // 0 without JIT code
  return code + jit;
}

// Keeps a view and no copy: the bytes must stay alive and unchanged, because later searches tell
// PCRE2 to skip its check on the strength of this one.
CheckedText::CheckedText(std::string_view text) : text_(text) {
  if (!common::utf8::is_valid(text)) throw MatchError("pattern search failed: invalid UTF-8 text");
}

// Splitting "a,b," at "," gives "a", "b" and an empty last piece. Text without a match comes back
// whole, so the result has at least one piece.
std::vector<std::string_view> Regex::split(std::string_view text) const {
  std::vector<std::string_view> pieces;
  std::size_t piece_start = 0;
  for (Matches matches(*this, text); matches.next();) {
    const Span span = matches.captures().span();
    pieces.push_back(text.substr(piece_start, span.start - piece_start));
    piece_start = span.end;
  }
  pieces.push_back(text.substr(piece_start));
  return pieces;
}

std::optional<Span> Captures::group(std::size_t index) const {
  // In "(a)|(b)", matching "a" sets the entries 0 and 1, so group 2 ends here. Matching "b" sets
  // entries up to 2 and leaves group 1 marked PCRE2_UNSET, which the test below catches.
  if (index >= set_count_) return std::nullopt;
  const std::size_t start = ovector_[2 * index];
  const std::size_t end = ovector_[2 * index + 1];
  if (start == PCRE2_UNSET || end == PCRE2_UNSET || start > end) return std::nullopt;
  return Span{start, end};
}

std::string_view Captures::str(std::size_t index) const {
  const auto span = group(index);
  if (!span) return {};
  return text_.substr(span->start, span->end - span->start);
}

// Valid text needs no check by PCRE2 (ours passes over ASCII eight bytes at a
// time); invalid text is left to PCRE2's check, which fails the first search.
Matches::Matches(const Regex& regex, std::string_view text) : Matches(regex, text, common::utf8::is_valid(text)) {}

Matches::Matches(const Regex& regex, const CheckedText& text) : Matches(regex, text.view(), true) {}

Matches::Matches(const Regex& regex, const CheckedText& text, Check check, StepLimit limit)
    : Matches(regex, text.view(), true) {
  check_ = std::move(check);
  context_ = pcre2_match_context_create(nullptr);
  if (context_ == nullptr) {
    pcre2_match_data_free(data_);
    throw std::bad_alloc();
  }
  // The engine gets this object's address, so a Matches must stay where it was built; the deleted
  // copy operations see to that.
  pcre2_set_callout(context_, run_check, this);
  if (limit == StepLimit::none) pcre2_set_match_limit(context_, std::numeric_limits<std::uint32_t>::max());
}

int Matches::run_check(pcre2_callout_block* block, void* matches) {
  auto& self = *static_cast<Matches*>(matches);
  try {
    // For PCRE2, 0 goes on with the match, and a positive value fails the current path and lets it
    // backtrack. A negative one, as returned below, ends the whole search.
    return self.check_(block->callout_number, block->current_position) ? 0 : 1;
  } catch (...) {
    // An exception must not cross the engine's frames: the search is ended
    // here and the exception thrown again once it has returned.
    self.check_failure_ = std::current_exception();
    return PCRE2_ERROR_CALLOUT;
  }
}

Matches::Matches(const Regex& regex, std::string_view text, bool utf_checked)
    : code_(regex.code_.get()),
      text_(text),
      data_(pcre2_match_data_create_from_pattern(code_, nullptr)),
      checked_utf_(utf_checked) {
  if (data_ == nullptr) throw std::bad_alloc();
  std::size_t jit_size = 0;
  jit_ = pcre2_pattern_info(code_, PCRE2_INFO_JITSIZE, &jit_size) == 0 && jit_size > 0;
  captures_.text_ = text;
  // Points into data_, which each search overwrites. This is why captures are valid only until the
  // next one.
  captures_.ovector_ = pcre2_get_ovector_pointer(data_);
  captures_.group_count_ = pcre2_get_ovector_count(data_);
}

Matches::~Matches() {
  pcre2_match_context_free(context_);
  pcre2_match_data_free(data_);
}

bool Matches::next() {
  while (!done_) {
    // Once the text's UTF-8 is known to be valid, searches take JIT's direct
    // entry when the pattern has JIT code.
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text_.data());
    const int result = checked_utf_ && jit_
                           ? pcre2_jit_match(code_, subject, text_.size(), position_, 0, data_, context_)
                           : pcre2_match(code_, subject, text_.size(), position_,
                                         checked_utf_ ? PCRE2_NO_UTF_CHECK : 0, data_, context_);
    checked_utf_ = true;
    // Comes before the result is read; otherwise the check's own exception would surface as a
    // MatchError. The exchange clears it, so that a later search does not throw it again.
    if (check_failure_) std::rethrow_exception(std::exchange(check_failure_, nullptr));
    if (result == PCRE2_ERROR_NOMATCH) break;
    if (result < 0) throw MatchError("pattern search failed: " + error_message(result));
    captures_.set_count_ = result == 0 ? captures_.group_count_ : static_cast<std::size_t>(result);
    const std::size_t start = captures_.ovector_[0];
    const std::size_t end = captures_.ovector_[1];
    const bool empty = start == end;
    // A search starting again where an empty match ended would find it forever, so the position
    // moves on by one whole character, or the iteration ends at the end of the text.
    if (!empty) position_ = end;
    else if (end >= text_.size()) done_ = true;
    else position_ = end + common::utf8::decode(text_, end).length;
    // With "a*" on "ba", the matches are the empty one at 0 and then "a" from 1 to 2. The empty
    // one at 2 is dropped here because the previous match ended there.
    if (empty && last_end_ == start) continue;
    last_end_ = end;
    return true;
  }
  done_ = true;
  return false;
}

// A position behind the current one does not move the search back. last_end_ is kept, so an empty
// match where the last match ended is still skipped. The text's size itself is accepted, which
// allows an empty match at the end.
void Matches::resume_at(std::size_t position) {
  if (position > text_.size()) return;
  if (position > position_) position_ = position;
  done_ = false;
}

void Matches::search_from(std::size_t position) {
  if (position > text_.size()) return;
  position_ = position;
  // Forgetting the last end lets an empty match at the new position be reported, as in a fresh
  // search.
  last_end_.reset();
  done_ = false;
}

// Has to agree with the "\w" that patterns are compiled with; otherwise code scanning by hand and
// "\b" would put word ends in different places.
bool is_word_character_beyond_ascii(char32_t c) {
  using namespace common::unicode;
  return is_alphabetic(c) || is_mark(c) || is_decimal_digit(c) || is_connector_punctuation(c) ||
         is_join_control(c);
}

// Letters and digits must stay without a backslash, since "\d" or "\b" would gain a meaning. For
// example, "a.b" followed by a line feed becomes "a\.b\x{0a}".
std::string escape(std::string_view literal) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out;
  out.reserve(literal.size() * 2);
  for (const char c : literal) {
    const auto byte = static_cast<unsigned char>(c);
    if (common::ascii::is_alphanumeric(byte) || byte >= 0x80) {
      out.push_back(c);  // UTF-8 sequences stand for themselves
    } else if (!common::ascii::is_printable(byte)) {
      out += "\\x{";
      out.push_back(hex[byte >> 4]);
      out.push_back(hex[byte & 0xF]);
      out.push_back('}');
    } else {
      // A backslash before any other ASCII character makes it literal, spaces
      // and '#' included (they stay literal in verbose mode too).
      out.push_back('\\');
      out.push_back(c);
    }
  }
  return out;
}

// Catches CompileError alone, so running out of memory still reaches the caller as an exception.
// PCRE2's own message is dropped in favour of the given one.
Regex compile_fixed(std::string_view pattern, std::string_view failure_message) {
  try {
    return Regex::compile(pattern);
  } catch (const CompileError&) {
    fatal::stop(failure_message);
  }
}

}  // namespace plotglass::substrate::regex
