#include "plotglass/continuity/world_state_names.hpp"

#include <algorithm>
#include <tuple>

#include "common/unicode/unicode.hpp"
#include "common/unicode/utf8.hpp"
#include "plotglass/substrate/regex.hpp"

namespace plotglass::continuity::world_state {
namespace {

// A text with every character replaced by its simple case folding, and where
// each folded character came from when a folding changed a length.
struct FoldedText {
  std::string text;
  std::vector<std::size_t> original_at;  // by folded offset; empty when the offsets agree

  static FoldedText of(std::string_view original) {
    FoldedText folded;
    folded.text.reserve(original.size());
    bool lengths_kept = true;
    for (std::size_t pos = 0; pos < original.size();) {
      const auto byte = static_cast<unsigned char>(original[pos]);
      if (byte < 0x80) {
        folded.text.push_back(static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + ('a' - 'A') : byte));
        ++pos;
        continue;
      }
      const auto [c, length] = common::utf8::decode(original, pos);
      const std::size_t before = folded.text.size();
      common::utf8::append(folded.text, common::unicode::simple_fold(c));
      lengths_kept = lengths_kept && folded.text.size() - before == length;
      pos += length;
    }
    if (!lengths_kept) {
      folded.original_at.assign(folded.text.size() + 1, original.size());
      std::size_t at = 0;
      for (std::size_t pos = 0; pos < original.size();) {
        const auto [c, length] = common::utf8::decode(original, pos);
        folded.original_at[at] = pos;
        std::string piece;
        common::utf8::append(piece, common::unicode::simple_fold(c));
        at += piece.size();
        pos += length;
      }
    }
    return folded;
  }

  std::size_t original(std::size_t offset) const { return original_at.empty() ? offset : original_at[offset]; }
};

std::string folded(std::string_view name) {
  std::string out;
  for (std::size_t pos = 0; pos < name.size();) {
    const auto [c, length] = common::utf8::decode(name, pos);
    common::utf8::append(out, common::unicode::simple_fold(c));
    pos += length;
  }
  return out;
}

}  // namespace

std::vector<std::string_view> names_in_trying_order(const std::vector<std::string>& characters) {
  std::vector<std::string_view> names;
  for (const std::string& name : characters)
    if (!name.empty()) names.push_back(name);
  std::stable_sort(names.begin(), names.end(),
                   [](std::string_view a, std::string_view b) { return a.size() > b.size(); });
  return names;
}

NameFinder::NameFinder(const std::vector<std::string>& characters) {
  std::vector<std::string> patterns;
  for (const std::string_view name : names_in_trying_order(characters)) patterns.push_back(folded(name));
  if (patterns.empty()) return;
  automaton_ = craft::aho_corasick::AhoCorasick::build(patterns, craft::aho_corasick::Case::sensitive);
  if (!automaton_) throw substrate::regex::CompileError("the character names are too many to search for");
}

std::vector<NameStart> NameFinder::starts_in(std::string_view text) const {
  std::vector<NameStart> starts;
  if (!automaton_) return starts;
  const FoldedText folded_text = FoldedText::of(text);
  // (start, trying rank, end), every occurrence of every name.
  std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> found;
  automaton_->for_each_overlapping(folded_text.text, [&](const craft::aho_corasick::Match& match) {
    found.emplace_back(folded_text.original(match.start), match.pattern, folded_text.original(match.end));
  });
  std::sort(found.begin(), found.end());
  for (const auto& [start, rank, end] : found) {
    if (starts.empty() || starts.back().start != start) starts.push_back(NameStart{start, {}});
    std::vector<std::size_t>& ends = starts.back().ends;
    if (std::find(ends.begin(), ends.end(), end) == ends.end()) ends.push_back(end);
  }
  return starts;
}

}  // namespace plotglass::continuity::world_state
