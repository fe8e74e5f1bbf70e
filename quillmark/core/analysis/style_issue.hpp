#pragma once
// One finding of the style analyses, and the names of the rules that make them.
#include <cstddef>
#include <string>
#include <string_view>

namespace quillmark::core::analysis {

struct StyleIssue {
  std::string message;    // the words the finding is about
  std::string_view rule;  // one of the rule names below
  std::size_t start = 0;  // byte span in the document text
  std::size_t end = 0;
};

namespace rule {
inline constexpr std::string_view filter = "filter";
inline constexpr std::string_view hedge = "hedge";
inline constexpr std::string_view cliche = "cliche";
inline constexpr std::string_view tic = "tic";
inline constexpr std::string_view adverb = "adverb";
inline constexpr std::string_view passive = "passive";
inline constexpr std::string_view nominal = "nominal";
inline constexpr std::string_view monotony = "monotony";
inline constexpr std::string_view long_sentence = "long-sentence";
inline constexpr std::string_view repeated_starter = "repeated-starter";
}  // namespace rule

}  // namespace quillmark::core::analysis
