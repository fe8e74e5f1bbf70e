/*
 * Scans a screenplay line by line and blanks what is not prose: title page, headings, cues,
 * parentheticals, transitions and emphasis marks. The lines are split and trimmed up front because
 * some rules look at the line before or after. A character cue switches the scanner into dialogue,
 * and the next blank line switches it back; the spoken lines between become dialogue spans. Notes
 * and boneyard are blanked in a last pass over the whole text, since they may run across lines.
 */
#include "quillmark/core/parse/fountain.hpp"

#include <algorithm>
#include <vector>

#include "common/unicode/ascii.hpp"
#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "quillmark/core/parse/masking.hpp"
#include "quillmark/core/parse/parse.hpp"
#include "common/unicode/white_space.hpp"

namespace quillmark::core::parse {
namespace {

constexpr auto npos = std::string_view::npos;

// A line with its content trimmed of White_Space at both ends.
struct ScreenLine {
  Line line;
  std::size_t t_start = 0;
  std::size_t t_end = 0;
  bool blank() const { return t_start == t_end; }
};

std::vector<ScreenLine> screen_lines(std::string_view text) {
  std::vector<ScreenLine> lines;
  LineCursor cursor(text);
  Line line;
  while (cursor.next(line)) {
    const std::size_t t_start = common::unicode::skip_white_space(text, line.start, line.content_end);
    lines.push_back({line, t_start, common::unicode::trim_white_space_end(text, t_start, line.content_end)});
  }
  return lines;
}

// Only `text` is folded, so `prefix` must be given in upper case.
bool starts_with_ascii_upper(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    if (common::ascii::to_upper(text[i]) != prefix[i]) return false;
  }
  return true;
}

// "Title: ..." on the first line: a key of letters and spaces before a colon.
bool opens_title_page(std::string_view text, const Line& first) {
  const std::string_view content = text.substr(first.start, first.content_end - first.start);
  const std::size_t colon = content.find(':');
  if (colon == npos || colon == 0) return false;
  for (const auto [offset, cp, length] : common::utf8::chars(content.substr(0, colon)))
    if (cp != U' ' && !common::unicode::is_alphabetic(cp)) return false;
  return true;
}

bool is_scene_heading(std::string_view t) {
  // One dot forces a heading, but two or more do not, so a line opening with an ellipsis is no
  // heading.
  if (t.starts_with('.')) return t.size() == 1 || !t.starts_with("..");
  // "INT. HOUSE" passes on the dot after "INT"; "INTERIOR" fails on the E. "INT/EXT" needs its own
  // entry because a slash is not a stop.
  const auto prefix_then_stop = [&](std::string_view prefix) {
    return starts_with_ascii_upper(t, prefix) && t.size() > prefix.size() &&
           (t[prefix.size()] == '.' || t[prefix.size()] == ' ');
  };
  return prefix_then_stop("INT") || prefix_then_stop("EXT") || prefix_then_stop("EST") ||
         prefix_then_stop("INT./EXT") || prefix_then_stop("INT/EXT") || prefix_then_stop("I/E");
}

bool equals_its_upper_case(std::string_view t) {
  for (const auto [offset, cp, length] : common::utf8::chars(t))
    if (common::unicode::changes_when_uppercased(cp)) return false;
  return true;
}

bool is_transition(std::string_view t) {
  // A line held between > and < is centered text, which action_line handles.
  if (t.starts_with('>')) return !t.ends_with('<');
  return t.size() >= 3 && t.ends_with("TO:") && equals_its_upper_case(t);
}

// Forced by @ in any letter case; otherwise the part before the first parenthesis must have a
// letter and no lowercase one. "MARY (V.O.)" is tested as "MARY"; "1984" fails for lack of a
// letter.
bool is_character_cue(std::string_view t) {
  if (t.starts_with('@')) return !common::unicode::trim_white_space(t.substr(1)).empty();
  std::string_view name = t.substr(0, std::min(t.find('('), t.size()));
  while (name.ends_with('^')) name.remove_suffix(1);
  name = common::unicode::trim_white_space(name);
  if (name.empty() || name.ends_with(':')) return false;
  bool alphabetic = false;
  for (const auto [offset, cp, length] : common::utf8::chars(name)) {
    if (common::unicode::is_lowercase(cp)) return false;
    alphabetic = alphabetic || common::unicode::is_alphabetic(cp);
  }
  return alphabetic;
}

class FountainScanner {
 public:
  explicit FountainScanner(std::string_view text) : text_(text), lines_(screen_lines(text)) {
    out_.masked = std::string(text);
    // Set even if no speech follows, so that build_document does not fall back to quotation marks.
    out_.dialogue.emplace();
  }

  ParsedText run() {
    std::size_t first_element = 0;
    if (!lines_.empty() && opens_title_page(text_, lines_.front().line)) {
      while (first_element < lines_.size() && !lines_[first_element].blank()) blank_line(lines_[first_element++].line);
    }
    for (std::size_t i = first_element; i < lines_.size(); ++i) scan(i);
    mask_delimited(text_, out_.masked, "[[", "]]");
    mask_delimited(text_, out_.masked, "/*", "*/");
    std::stable_sort(out_.dialogue->begin(), out_.dialogue->end(), [](const span::Span& a, const span::Span& b) {
      return a.start != b.start ? a.start < b.start : a.end < b.end;
    });
    // out_ is moved from, so a scanner can run only once.
    return std::move(out_);
  }

 private:
  void blank_line(const Line& line) { blank(out_.masked, line.start, line.content_end); }

  // Both marks are single bytes in UTF-8, so one space for each keeps the byte length.
  void blank_emphasis(const Line& line) {
    for (std::size_t i = line.start; i < line.content_end; ++i)
      if (text_[i] == '_' || text_[i] == '*') out_.masked[i] = ' ';
  }

  void scan(std::size_t index) {
    const ScreenLine& screen = lines_[index];
    const Line& line = screen.line;
    if (screen.blank()) {
      in_dialogue_ = false;
      return;
    }
    const std::string_view t = text_.substr(screen.t_start, screen.t_end - screen.t_start);
    // No element rule is tried inside dialogue: a speech line that starts with # or > stays
    // speech.
    if (in_dialogue_) return dialogue_line(screen, t);

    const bool after_blank = index == 0 || lines_[index - 1].blank();
    const bool before_text = index + 1 < lines_.size() && !lines_[index + 1].blank();
    if (t.starts_with("[[") || t.starts_with("/*") || t.starts_with('=')) return blank_line(line);
    if (t.starts_with('#')) {
      // A line of hashes alone gives npos, which min turns into the line's size and so into an
      // empty title.
      const std::size_t hashes = std::min(t.find_first_not_of('#'), t.size());
      const auto level = static_cast<std::uint8_t>(std::min<std::size_t>(hashes, 6));
      add_section(common::unicode::trim_white_space(t.substr(hashes)), level, line);
      return blank_line(line);
    }
    if (after_blank && is_scene_heading(t)) {
      // Only leading dots are cut: ".KITCHEN" becomes "KITCHEN", while "INT. HOUSE" keeps its dot.
      add_section(common::unicode::trim_white_space(t.substr(std::min(t.find_first_not_of('.'), t.size()))), 2, line);
      return blank_line(line);
    }
    // Must come before the cue test, which would take ">FADE OUT." with text below it as a name.
    if (is_transition(t)) return blank_line(line);
    if (after_blank && before_text && is_character_cue(t)) {
      in_dialogue_ = true;
      return blank_line(line);
    }
    action_line(screen, t);
  }

  void dialogue_line(const ScreenLine& screen, std::string_view t) {
    if (t.starts_with('(') && t.ends_with(')')) return blank_line(screen.line);
    // One span per line, without the surrounding White_Space; a speech of two lines gives two
    // spans.
    out_.dialogue->push_back({screen.t_start, screen.t_end});
    blank_emphasis(screen.line);
  }

  void action_line(const ScreenLine& screen, std::string_view t) {
    if (t.size() > 1 && t.starts_with('>') && t.ends_with('<')) {
      out_.masked[screen.t_start] = ' ';
      out_.masked[screen.t_end - 1] = ' ';
    } else if (t.starts_with('!')) {
      out_.masked[screen.t_start] = ' ';
    }
    blank_emphasis(screen.line);
  }

  void add_section(std::string_view title, std::uint8_t level, const Line& line) {
    out_.sections.push_back(Section{std::string(title), line.start, line.content_end, level});
  }

  std::string_view text_;
  std::vector<ScreenLine> lines_;
  ParsedText out_;
  bool in_dialogue_ = false;
};

}  // namespace

void mask_delimited(std::string_view text, std::string& masked, std::string_view open, std::string_view close) {
  std::size_t pos = 0;
  while (true) {
    const std::size_t start = text.find(open, pos);
    if (start == npos) return;
    const std::size_t hit = text.find(close, start);
    const std::size_t end = hit == npos ? text.size() : hit + close.size();
    blank(masked, start, end);
    // `close` must not be empty, or `pos` might stop advancing.
    pos = end;
  }
}

ParsedText parse_fountain(std::string_view text) { return FountainScanner(text).run(); }

}  // namespace quillmark::core::parse
