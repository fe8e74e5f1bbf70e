#include <array>
#include <string>

#include "common/unicode/ascii.hpp"
#include "common/unicode/white_space.hpp"
#include "quillmark/core/parse/markdown.hpp"
#include "quillmark/core/parse/masking.hpp"

namespace quillmark::core::parse {
namespace {

constexpr auto npos = std::string_view::npos;

// The bytes that some inline rule starts at; prose between them is skipped.
bool starts_a_rule(char byte) {
  static constexpr auto table = [] {
    std::array<bool, 256> starts{};
    for (const unsigned char c : std::string_view("![<`*_~\\h")) starts[c] = true;
    return starts;
  }();
  return table[static_cast<unsigned char>(byte)];
}

// Finds one needle in [from, to) of the text. A hit found from `f` at `h` says
// that [f, h) holds no needle, so later searches from inside that stretch are
// answered without scanning: a line full of openers without closers is read
// once, not once per opener.
class Finder {
 public:
  Finder(std::string_view text, std::string_view needle, std::size_t to) : text_(text), needle_(needle), to_(to) {}

  std::size_t find(std::size_t from) {
    const bool known = searched_ && from >= searched_from_ && (hit_ == npos || from <= hit_);
    if (!known) {
      hit_ = find_in(text_, needle_, from, to_);
      searched_from_ = from;
      searched_ = true;
    }
    return hit_;
  }

 private:
  std::string_view text_;
  std::string_view needle_;
  std::size_t to_;
  bool searched_ = false;
  std::size_t searched_from_ = 0;
  std::size_t hit_ = npos;
};

// One pass over [from, to); every rule returns where the scan goes on, or
// npos when it does not apply.
class InlineScanner {
 public:
  InlineScanner(std::string_view text, std::string& masked, std::size_t from, std::size_t to)
      : text_(text),
        masked_(masked),
        from_(from),
        to_(to),
        link_middle_(text, "](", to),
        close_paren_(text, ")", to),
        close_bracket_(text, "]", to),
        close_angle_(text, ">", to) {}

  void run() {
    std::size_t pos = from_;
    while (true) {
      while (pos < to_ && !may_start_a_rule(pos)) ++pos;
      if (pos >= to_) return;
      const std::size_t next = apply(pos);
      pos = next == npos ? pos + 1 : next;
    }
  }

 private:
  // Whether a rule may start at `pos`. An "h" starts one only before a "t"
  // (a web address); testing that here passes over the many other "h"s of
  // prose without a call and a mispredicted jump each.
  bool may_start_a_rule(std::size_t pos) const {
    const char byte = text_[pos];
    return starts_a_rule(byte) && (byte != 'h' || byte_at(text_, pos + 1) == 't');
  }

  std::size_t apply(std::size_t pos) {
    switch (text_[pos]) {
      case '!': return image(pos);
      case '[': return bracket(pos);
      case '<': return tag(pos);
      case '`': return code_span(pos);
      case '*': return blanked(pos, pos + 1);
      case '_': return underscore(pos);
      case '~': return byte_at(text_, pos + 1) == '~' ? blanked(pos, pos + 2) : npos;
      case '\\': return escape(pos);
      case 'h': return web_address(pos);
      default: return npos;
    }
  }

  std::size_t blanked(std::size_t from, std::size_t to) {
    blank(masked_, from, to);
    return to;
  }

  // ![alt](target), blanked whole.
  std::size_t image(std::size_t pos) {
    if (byte_at(text_, pos + 1) != '[') return npos;
    const std::size_t middle = link_middle_.find(pos);
    if (middle == npos) return npos;
    const std::size_t close = close_paren_.find(middle + 2);
    if (close == npos) return npos;
    return blanked(pos, close + 1);
  }

  // [^note], [text][ref] and [text](target); a link keeps its text.
  std::size_t bracket(std::size_t pos) {
    if (byte_at(text_, pos + 1) == '^') {
      const std::size_t close = close_bracket_.find(pos);
      if (close != npos) return blanked(pos, close + 1);
    }
    const std::size_t close = close_bracket_.find(pos + 1);
    if (close == npos) return npos;
    const int after = byte_at(text_, close + 1);
    if (after == '[') {
      const std::size_t ref_close = close_bracket_.find(close + 1);
      if (ref_close == npos) return npos;
      blank(masked_, pos, pos + 1);
      return blanked(close, ref_close + 1);
    }
    if (after == '(') {
      const std::size_t target_close = close_paren_.find(close);
      if (target_close == npos) return npos;
      blank(masked_, pos, pos + 1);
      return blanked(close, target_close + 1);
    }
    return npos;
  }

  // <tag ...>, </tag> and <scheme:...> autolinks.
  std::size_t tag(std::size_t pos) {
    const int after = byte_at(text_, pos + 1);
    if (!common::ascii::is_letter(after) && after != '/') return npos;
    const std::size_t close = close_angle_.find(pos);
    if (close == npos) return npos;
    return blanked(pos, close + 1);
  }

  // A code span is blanked whole; an opening run without its closing run is
  // blanked alone.
  std::size_t code_span(std::size_t pos) {
    std::size_t run_end = pos;
    while (run_end < to_ && text_[run_end] == '`') ++run_end;
    const std::string run(run_end - pos, '`');
    const std::size_t close = find_in(text_, run, run_end, to_);
    return close == npos ? blanked(pos, run_end) : blanked(pos, close + run.size());
  }

  // snake_case keeps its underscore; emphasis underscores go.
  std::size_t underscore(std::size_t pos) {
    const bool inside_word = pos > from_ &&
                             common::ascii::is_alphanumeric(static_cast<unsigned char>(text_[pos - 1])) &&
                             common::ascii::is_alphanumeric(byte_at(text_, pos + 1));
    return inside_word ? npos : blanked(pos, pos + 1);
  }

  // The backslash goes, the escaped character stays.
  std::size_t escape(std::size_t pos) {
    if (!common::ascii::is_punctuation(byte_at(text_, pos + 1))) return npos;
    blank(masked_, pos, pos + 1);
    return pos + 2;
  }

  // A bare web address runs to the next White_Space character.
  std::size_t web_address(std::size_t pos) {
    if (byte_at(text_, pos + 1) != 't') return npos;
    const std::string_view rest = text_.substr(pos, to_ - pos);
    if (!rest.starts_with("http://") && !rest.starts_with("https://")) return npos;
    return blanked(pos, common::unicode::find_white_space(text_, pos, to_));
  }

  std::string_view text_;
  std::string& masked_;
  std::size_t from_;
  std::size_t to_;
  Finder link_middle_;
  Finder close_paren_;
  Finder close_bracket_;
  Finder close_angle_;
};

}  // namespace

void mask_markdown_inline(std::string_view text, std::string& masked, std::size_t from, std::size_t to) {
  InlineScanner(text, masked, from, to).run();
}

Section heading_title(std::string_view raw, std::uint8_t level, std::size_t start, std::size_t end) {
  std::string masked(raw);
  mask_markdown_inline(raw, masked, 0, raw.size());
  check_masked_utf8(masked);
  return Section{common::unicode::collapse_white_space(masked), start, end, level};
}

}  // namespace quillmark::core::parse
