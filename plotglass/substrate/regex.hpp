#pragma once
// The one owner of PCRE2 in the add-on: compiled patterns and matching over
// UTF-8 text.
//
// Patterns are written with Unicode classes in mind: `\w` is a letter
// (Alphabetic), a mark, a decimal digit, connector punctuation or a join
// control; `\d` a decimal digit; `\s` White_Space; `\b` and `\B` the boundary
// of that `\w`. PCRE2's own classes differ in small ways (its `\w` misses
// combining marks and takes "²"; its `\s` takes U+180E), so these escapes are
// rewritten as explicit property classes when a pattern is compiled. `$`
// outside multi-line mode is the end of the text only.
//
// A compiled pattern is immutable and may be shared by any number of threads;
// every search allocates its own match data. A search that PCRE2 cannot finish
// (match limit, JIT stack, invalid UTF-8) throws `MatchError`: it never reads
// as "no match".
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/unicode/ascii.hpp"

struct pcre2_real_code_8;
struct pcre2_real_match_data_8;
struct pcre2_real_match_context_8;
struct pcre2_callout_block_8;

namespace plotglass::substrate::regex {

// Byte offsets of a match or a group in the searched text.
struct Span {
  std::size_t start;
  std::size_t end;
  friend bool operator==(const Span&, const Span&) = default;
};

class CompileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class MatchError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The groups of one match; valid until the search that produced it advances.
class Captures {
 public:
  // Number of groups, group 0 (the whole match) included.
  std::size_t size() const { return group_count_; }
  // The group's span, or nothing when the group took no part in the match.
  std::optional<Span> group(std::size_t index) const;
  bool took_part(std::size_t index) const { return group(index).has_value(); }
  // The group's text; empty when it took no part.
  std::string_view str(std::size_t index) const;
  Span span() const { return *group(0); }

 private:
  friend class Matches;
  std::string_view text_;
  const std::size_t* ovector_ = nullptr;
  std::size_t group_count_ = 0;
  std::size_t set_count_ = 0;  // groups up to the highest one that was set
};

// A text checked once to be valid UTF-8, for many patterns to search: each
// search over it skips PCRE2's own check of the whole text.
class CheckedText {
 public:
  // Throws MatchError when the text is not valid UTF-8.
  explicit CheckedText(std::string_view text);
  std::string_view view() const { return text_; }

 private:
  std::string_view text_;
};

class Regex {
 public:
  // Throws CompileError with PCRE2's message.
  static Regex compile(std::string_view pattern);

  bool is_match(std::string_view text) const;
  // The leftmost match.
  std::optional<Span> find(std::string_view text) const;
  // The match that begins exactly at `start`, a character boundary of the
  // text; the text before it is still seen by lookbehinds and `\b`. Many
  // tries over one text cost no check of the whole text each.
  std::optional<Span> match_at(const CheckedText& text, std::size_t start) const;
  // Successive non-overlapping matches, left to right.
  std::vector<Span> find_all(std::string_view text) const;
  std::vector<Span> find_all(const CheckedText& text) const;
  // The pieces between successive matches, including a first and a last piece
  // that may be empty.
  std::vector<std::string_view> split(std::string_view text) const;

  // The bytes of the compiled pattern and of its JIT code, which every copy
  // of this Regex shares.
  std::size_t memory_bytes() const;

 private:
  friend class Matches;
  explicit Regex(std::shared_ptr<const pcre2_real_code_8> code) : code_(std::move(code)) {}
  std::shared_ptr<const pcre2_real_code_8> code_;
};

// Iterates the successive non-overlapping matches of a pattern in a text:
//   for (regex::Matches m(pattern, text); m.next();) use(m.captures());
// After an empty match the search goes on one character later, and an empty
// match right where the previous match ended is skipped. The pattern and the
// text must outlive the iteration.
class Matches {
 public:
  // A test that a pattern makes at each of its `(?C<number>)` points, given
  // the number and the position reached: true lets the match go on, false
  // fails that path, as a failing item of the pattern would. What it throws
  // ends the search and is thrown again by next(). The engine takes a repeat
  // whole where giving some back could not help the rest of the pattern,
  // which would skip the checks at the shorter lengths: a pattern whose
  // checks must see each length starts with "(*NO_AUTO_POSSESS)".
  using Check = std::function<bool(unsigned number, std::size_t position)>;
  // How many backtracking steps a search may take. The engine's limit ends a
  // search that would run too long; a pattern whose steps are bounded by the
  // text each try reads (no lazy or nested repeat that can run to the text's
  // end from every step) can go without it, so that a long run of white
  // space, a step per character, is no failure.
  enum class StepLimit { engine, none };

  Matches(const Regex& regex, std::string_view text);
  Matches(const Regex& regex, const CheckedText& text);
  Matches(const Regex& regex, const CheckedText& text, Check check, StepLimit limit = StepLimit::engine);
  ~Matches();
  Matches(const Matches&) = delete;
  Matches& operator=(const Matches&) = delete;

  // Finds the next match; false once there is none.
  bool next();
  // Moves the start of the next search forward to `position`, a character
  // boundary of the text, also after the search has run out. With a pattern
  // anchored by `\G` the next match can then only start right there.
  void resume_at(std::size_t position);
  // Starts the next search at `position`, a character boundary of the text,
  // wherever the last one ended: before it as well as after it.
  void search_from(std::size_t position);
  const Captures& captures() const { return captures_; }

 private:
  // `utf_checked`: the text is known to be valid UTF-8.
  Matches(const Regex& regex, std::string_view text, bool utf_checked);
  static int run_check(pcre2_callout_block_8* block, void* matches);

  const pcre2_real_code_8* code_;
  std::string_view text_;
  pcre2_real_match_data_8* data_;
  Check check_;
  std::exception_ptr check_failure_;
  pcre2_real_match_context_8* context_ = nullptr;  // only with a check
  std::size_t position_ = 0;
  std::optional<std::size_t> last_end_;
  bool checked_utf_ = false;
  bool jit_ = false;
  bool done_ = false;
  Captures captures_;
};

// The `\w` of every pattern beyond ASCII.
bool is_word_character_beyond_ascii(char32_t c);

// The `\w` of every pattern, for code that scans text by hand with the same
// notion of a word character. ASCII is answered inline: scans call this for
// every byte.
inline bool is_word_character(char32_t c) {
  if (c >= 0x80) return is_word_character_beyond_ascii(c);
  return common::ascii::is_alphanumeric(c) || c == '_';
}

// The literal text as a pattern that matches exactly it.
std::string escape(std::string_view literal);

// Compiles one of the add-on's fixed patterns; a failure stops the process
// with `failure_message`.
Regex compile_fixed(std::string_view pattern, std::string_view failure_message);

}  // namespace plotglass::substrate::regex
