/*
 * Copies a pattern from left to right, swapping class escapes for Unicode property text and
 * tracking the syntax that decides where an escape counts. Each turn of the loop handles an
 * escape, a character of a bracket class or one outside, and moves the shared position on. Verbose
 * mode is followed group by group because it decides whether a `#` starts a comment, whose text
 * must stay as it is.
 */
#include "plotglass/substrate/regex_syntax.hpp"

#include <optional>
#include <vector>

#include "common/unicode/ascii.hpp"
#include "plotglass/substrate/regex.hpp"

namespace plotglass::substrate::regex {
namespace {

// Kept without brackets so that the same members can be wrapped, negated, or put inside a class of
// the pattern: `[\w-]` becomes `[`, these properties and `-]`.
#define WORD_MEMBERS "\\p{Alphabetic}\\p{M}\\p{Nd}\\p{Pc}\\p{Join_Control}"
#define WORD "[" WORD_MEMBERS "]"
constexpr std::string_view word_members = WORD_MEMBERS;
constexpr std::string_view word_class = WORD;
constexpr std::string_view not_word_class = "[^" WORD_MEMBERS "]";
// The negative lookarounds also hold at the ends of the text, so a word at the very start has a
// boundary before it. The outer group is non-capturing, which holds the alternation together and
// leaves the pattern's group numbers unchanged.
constexpr std::string_view word_boundary = "(?:(?<=" WORD ")(?!" WORD ")|(?<!" WORD ")(?=" WORD "))";
constexpr std::string_view not_word_boundary = "(?:(?<=" WORD ")(?=" WORD ")|(?<!" WORD ")(?!" WORD "))";
#undef WORD
#undef WORD_MEMBERS
constexpr std::string_view digit = "\\p{Nd}";
constexpr std::string_view not_digit = "\\P{Nd}";
constexpr std::string_view space = "\\p{White_Space}";
constexpr std::string_view not_space = "\\P{White_Space}";

std::optional<std::string_view> outside_class(char escape) {
  switch (escape) {
    case 'w': return word_class;
    case 'W': return not_word_class;
    case 'd': return digit;
    case 'D': return not_digit;
    case 's': return space;
    case 'S': return not_space;
    case 'b': return word_boundary;
    case 'B': return not_word_boundary;
    default: return std::nullopt;
  }
}

std::optional<std::string_view> inside_class(char escape) {
  switch (escape) {
    case 'w': return word_members;
    case 'd': return digit;
    case 'D': return not_digit;
    case 's': return space;
    case 'S': return not_space;
    default: return std::nullopt;  // `\b` is a backspace there
  }
}

// Reads the flags of "(?flags)" or "(?flags:" starting at `pos` (just after
// "(?"). Returns where the flags end, or nothing for any other group form.
std::optional<std::size_t> flags_end(std::string_view pattern, std::size_t pos) {
  std::size_t end = pos;
  while (end < pattern.size() && (common::ascii::is_letter(pattern[end]) || pattern[end] == '-' || pattern[end] == '^')) ++end;
  // `(?:` stops at once and `(?<name>` stops at `<`, so both are handled as ordinary groups.
  if (end == pos || end >= pattern.size()) return std::nullopt;
  if (pattern[end] != ')' && pattern[end] != ':') return std::nullopt;
  return end;
}

// Applies flags such as "x", "-x", "^" or "ix-s" to the verbose-mode state.
bool apply_flags(std::string_view flags, bool extended) {
  bool on = true;
  for (char c : flags) {
    if (c == '^') extended = false;
    else if (c == '-') on = false;
    else if (c == 'x') extended = on;
  }
  return extended;
}

class Rewriter {
 public:
  explicit Rewriter(std::string_view pattern) : in_(pattern) { out_.reserve(pattern.size() * 2); }

  std::string run() {
    while (pos_ < in_.size()) {
      // Escapes come first, in or out of a class, so that `\]` does not close a class and `\(`
      // does not open a group.
      if (in_[pos_] == '\\') escape();
      else if (in_class_) class_member();
      else outside();
    }
    return std::move(out_);
  }

 private:
  void copy(std::size_t count) {
    count = std::min(count, in_.size() - pos_);
    out_.append(in_.substr(pos_, count));
    pos_ += count;
  }

  void copy_through(std::string_view terminator) {
    const std::size_t found = in_.find(terminator, pos_);
    copy(found == std::string_view::npos ? in_.size() - pos_ : found + terminator.size() - pos_);
  }

  void escape() {
    if (pos_ + 1 >= in_.size()) return copy(1);  // PCRE2 reports the stray backslash
    const char c = in_[pos_ + 1];
    if (c == 'Q') return copy_through("\\E");
    if (c == 'c') return copy(3);  // control escape: the next character is its operand
    // Negating a union of properties takes a bracket class of its own, which cannot be listed as a
    // member here; `\D` and `\S` are single negated properties and can.
    if (in_class_ && c == 'W') throw CompileError("\\W inside a character class is not supported");
    if (auto replacement = in_class_ ? inside_class(c) : outside_class(c)) {
      out_.append(*replacement);
      pos_ += 2;
      return;
    }
    // Taking both characters keeps `\\w` a literal backslash and a `w`, since the second backslash
    // starts no escape.
    copy(2);
  }

  void class_member() {
    // The `]` that ends a POSIX name such as `[:alpha:]` must not close the class.
    if (in_.substr(pos_, 2) == "[:") return copy_through(":]");
    if (in_[pos_] == ']') in_class_ = false;
    copy(1);
  }

  void outside() {
    const char c = in_[pos_];
    if (c == '[') {
      in_class_ = true;
      copy(1);
      if (pos_ < in_.size() && in_[pos_] == '^') copy(1);
      if (pos_ < in_.size() && in_[pos_] == ']') copy(1);  // a leading ']' is a member
      return;
    }
    if (c == '#' && extended_) return copy_through("\n");
    if (c == '(') return open_group();
    // In `(a(?x)b)#` the outer group saves false, `(?x)` turns verbose mode on without saving, and
    // this `)` restores false, so the `#` is literal.
    if (c == ')' && !saved_extended_.empty()) {
      extended_ = saved_extended_.back();
      saved_extended_.pop_back();
    }
    copy(1);
  }

  void open_group() {
    if (in_.substr(pos_, 3) == "(?#") return copy_through(")");
    if (in_.substr(pos_, 2) == "(?") {
      if (auto end = flags_end(in_, pos_ + 2)) {
        const std::string_view flags = in_.substr(pos_ + 2, *end - pos_ - 2);
        if (in_[*end] == ')') {  // "(?x)": changes the enclosing group
          extended_ = apply_flags(flags, extended_);
        } else {  // "(?x:...)": a group of its own
          saved_extended_.push_back(extended_);
          extended_ = apply_flags(flags, extended_);
        }
        return copy(*end + 1 - pos_);
      }
    }
    saved_extended_.push_back(extended_);
    copy(1);
  }

  std::string_view in_;
  std::string out_;
  std::size_t pos_ = 0;
  bool in_class_ = false;
  bool extended_ = false;
  std::vector<bool> saved_extended_;
};

}  // namespace

std::string with_unicode_classes(std::string_view pattern) { return Rewriter(pattern).run(); }

}  // namespace plotglass::substrate::regex
