/*
 * Reads Markdown line by line, blanks its markup in a masked copy of equal length and collects
 * headings and paragraph breaks. Front matter is taken off first; a later line outside a fence or
 * comment is tried against the block rules in a fixed order, and what matches none is text,
 * stripped of list and quote markers and masked inline. An open code fence, an open comment and
 * the last text line are carried from line to line, because a later line closes the first two and
 * may turn the third into a heading.
 */
#include "quillmark/core/parse/markdown.hpp"

#include <optional>

#include "common/unicode/ascii.hpp"
#include "quillmark/core/parse/masking.hpp"
#include "common/unicode/white_space.hpp"

namespace quillmark::core::parse {
namespace {

constexpr auto npos = std::string_view::npos;

std::size_t run_length(std::string_view text, std::size_t pos, std::size_t to, char byte) {
  std::size_t end = pos;
  while (end < to && text[end] == byte) ++end;
  return end - pos;
}

// The content of a line, trailing White_Space removed, equals `marker`.
bool line_is(std::string_view text, const Line& line, std::string_view marker) {
  const std::size_t end = common::unicode::trim_white_space_end(text, line.start, line.content_end);
  return text.substr(line.start, end - line.start) == marker;
}

// A block of "---" or "+++" lines at the very start (a "---" block may also
// close with "..."). Blanks it and returns where it ends, or 0 without one.
std::size_t blank_front_matter(std::string_view text, std::string& masked) {
  if (text.find('\n') == npos) return 0;
  LineCursor lines(text);
  Line line;
  lines.next(line);
  std::string_view marker;
  if (line_is(text, line, "---"))
    marker = "---";
  else if (line_is(text, line, "+++"))
    marker = "+++";
  else
    return 0;
  while (lines.next(line)) {
    if (line_is(text, line, marker) || (marker == "---" && line_is(text, line, "..."))) {
      blank(masked, 0, line.content_end);
      return line.content_end;
    }
  }
  // Unclosed: nothing has been blanked yet, so the first line is scanned like any other.
  return 0;
}

class MarkdownScanner {
 public:
  explicit MarkdownScanner(std::string_view text) : text_(text) { out_.masked = std::string(text); }

  ParsedText run() {
    const std::size_t front_matter_end = blank_front_matter(text_, out_.masked);
    LineCursor lines(text_);
    Line line;
    while (lines.next(line)) {
      // The closing line starts below this offset and the one after it does not, so front matter
      // is skipped exactly.
      if (line.start < front_matter_end) continue;
      scan(line);
    }
    return std::move(out_);
  }

 private:
  // The last text line, kept as the possible title of an underline below it; in a paragraph of
  // several lines only the last can become the title.
  struct Pending {
    std::size_t start;
    std::size_t content_end;
  };

  void blank_line(const Line& line) { blank(out_.masked, line.start, line.content_end); }

  void scan(const Line& line) {
    if (in_comment_) return comment_line(line);
    const std::size_t t = common::unicode::skip_white_space(text_, line.start, line.content_end);
    if (in_fence_) return fence_line(line, t);
    // Past this test text_[t] is a real byte of the line, which the block rules below rely on.
    if (t == line.content_end) {
      pending_.reset();
      return;
    }
    // setext_underline comes before thematic_break so that "---" under text makes a heading, and
    // both come before text_line, which would take "* * *" as bullets.
    if (fence_opening(line, t) || atx_heading(line, t) || setext_underline(line, t) || thematic_break(line, t) ||
        table_row(line, t))
      return;
    text_line(line, t);
  }

  // Inside a comment opened on an earlier line; `pending` stays as it was.
  void comment_line(const Line& line) {
    const std::size_t close = find_in(text_, "-->", line.start, line.content_end);
    if (close == npos) return blank_line(line);
    blank(out_.masked, line.start, close + 3);
    in_comment_ = false;
    mask_markdown_inline(text_, out_.masked, close + 3, line.content_end);
  }

  void fence_line(const Line& line, std::size_t t) {
    blank_line(line);
    pending_.reset();
    const std::size_t run = run_length(text_, t, line.content_end, fence_char_);
    // The closing run may be longer than the opening one but not shorter, with only White_Space
    // after it: four backticks are not closed by three. A blank line has a run of 0 and never
    // closes, as fence_len_ is at least 3.
    if (run >= fence_len_ && common::unicode::skip_white_space(text_, t + run, line.content_end) == line.content_end) in_fence_ = false;
  }

  bool fence_opening(const Line& line, std::size_t t) {
    const char fence = text_[t];
    if (fence != '`' && fence != '~') return false;
    const std::size_t run = run_length(text_, t, line.content_end, fence);
    if (run < 3) return false;
    blank_line(line);
    in_fence_ = true;
    fence_char_ = fence;
    fence_len_ = run;
    pending_.reset();
    return true;
  }

  bool atx_heading(const Line& line, std::size_t t) {
    const std::size_t level = run_length(text_, t, line.content_end, '#');
    if (level < 1 || level > 6) return false;
    // -1 stands for the end of the line, and the cast keeps real bytes from looking like it. "##"
    // alone is a heading with an empty title, while "#tag" is text.
    const int after = t + level < line.content_end ? static_cast<unsigned char>(text_[t + level]) : -1;
    if (after != ' ' && after != '\t' && after != -1) return false;
    auto title = common::unicode::trim_white_space(text_, t + level, line.content_end);
    while (title.end > title.start && text_[title.end - 1] == '#') --title.end;
    // Trimmed again because dropping the closing hashes bares the gap before them: "## Title ##"
    // leaves "Title ".
    title = common::unicode::trim_white_space(text_, title.start, title.end);
    add_heading(text_.substr(title.start, title.end - title.start), static_cast<std::uint8_t>(level), t,
                line.content_end);
    blank_line(line);
    pending_.reset();
    return true;
  }

  bool setext_underline(const Line& line, std::size_t t) {
    const std::size_t u_end = common::unicode::trim_white_space_end(text_, t, line.content_end);
    const std::size_t length = u_end - t;
    std::uint8_t level;
    // A single = suffices, while dashes need two, so a lone "-" stays text.
    if (run_length(text_, t, u_end, '=') == length)
      level = 1;
    else if (length >= 2 && run_length(text_, t, u_end, '-') == length)
      level = 2;
    else
      return false;
    // With no text line above, the underline is blanked and adds no section; a lone "---"
    // therefore ends here, not in thematic_break.
    if (pending_) {
      const auto title = common::unicode::trim_white_space(text_, pending_->start, pending_->content_end);
      add_heading(text_.substr(title.start, title.end - title.start), level, pending_->start, pending_->content_end);
      blank(out_.masked, pending_->start, pending_->content_end);
    }
    blank_line(line);
    pending_.reset();
    return true;
  }

  bool thematic_break(const Line& line, std::size_t t) {
    std::size_t marks = 0;
    char mark = 0;
    for (std::size_t i = t; i < line.content_end; ++i) {
      const char byte = text_[i];
      if (common::ascii::is_white_space_but_vertical_tab(byte)) continue;
      if (marks == 0) mark = byte;
      if (byte != mark) return false;
      ++marks;
    }
    // The mark is checked only at the end, so "aaa" counts three marks and fails here.
    if (marks < 3 || (mark != '*' && mark != '-' && mark != '_')) return false;
    blank_line(line);
    pending_.reset();
    return true;
  }

  bool table_row(const Line& line, std::size_t t) {
    if (text_[t] != '|') return false;
    blank_line(line);
    pending_.reset();
    return true;
  }

  void text_line(const Line& line, std::size_t t) {
    const std::size_t p = strip_markers(t, line.content_end);
    const std::size_t end = line.content_end;
    const std::size_t open = find_in(text_, "<!--", p, end);
    if (open == npos) {
      mask_markdown_inline(text_, out_.masked, p, end);
    } else {
      mask_markdown_inline(text_, out_.masked, p, open);
      // Searching from `open` lets the markers overlap: "<!-->" closes at offset 2 and is a whole
      // comment.
      const std::size_t close = find_in(text_, "-->", open, end);
      if (close == npos) {
        blank(out_.masked, open, end);
        in_comment_ = true;
      } else {
        blank(out_.masked, open, close + 3);
        mask_markdown_inline(text_, out_.masked, close + 3, end);
      }
    }
    pending_ = Pending{line.start, line.content_end};
  }

  // Blanks the list and quote markers at `p`, nested in any order; each list
  // marker adds a break where its item's text starts. Returns where the text
  // starts.
  std::size_t strip_markers(std::size_t p, std::size_t end) {
    // "> - 1. text" loses the quote marker up to 2, the bullet up to 4 and the number up to 7;
    // breaks are added at 4 and 7.
    while (p < end) {
      const std::size_t marker = list_marker(p, end);
      if (marker != 0) {
        blank(out_.masked, p, p + marker);
        p += marker;
        out_.breaks.push_back(p);
      } else if (text_[p] == '>') {
        const std::size_t after = common::unicode::skip_white_space(text_, p + 1, end);
        blank(out_.masked, p, after);
        p = after;
      } else {
        break;
      }
    }
    return p;
  }

  // Length of the bullet ("- ", "- [x] ") or ordered ("12. ") marker at `p`, or 0.
  std::size_t list_marker(std::size_t p, std::size_t end) const {
    const auto is_gap = [&](std::size_t i) { return i < end && (text_[i] == ' ' || text_[i] == '\t'); };
    const char first = text_[p];
    if ((first == '*' || first == '+' || first == '-') && is_gap(p + 1)) {
      // "- [x]" with nothing behind the box is only five bytes, so it counts as a plain bullet of
      // 2.
      if (end - p >= 6) {
        const std::string_view box = text_.substr(p + 2, 4);
        if (box == "[ ] " || box == "[x] " || box == "[X] ") return 6;
      }
      return 2;
    }
    std::size_t digits = 0;
    while (p + digits < end && common::ascii::is_digit(text_[p + digits])) ++digits;
    // At most nine digits, and a byte must follow them: "12. x" gives 2 digits and a marker of 4,
    // while "1984." at the line's end gives 0.
    if (digits < 1 || digits > 9 || p + digits >= end) return 0;
    const char delimiter = text_[p + digits];
    if ((delimiter == '.' || delimiter == ')') && is_gap(p + digits + 1)) return digits + 2;
    return 0;
  }

  void add_heading(std::string_view raw, std::uint8_t level, std::size_t start, std::size_t end) {
    out_.sections.push_back(heading_title(raw, level, start, end));
  }

  std::string_view text_;
  ParsedText out_;
  bool in_fence_ = false;
  char fence_char_ = 0;
  std::size_t fence_len_ = 0;
  bool in_comment_ = false;
  std::optional<Pending> pending_;
};

}  // namespace

ParsedText parse_markdown(std::string_view text) { return MarkdownScanner(text).run(); }

}  // namespace quillmark::core::parse
