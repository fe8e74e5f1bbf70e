#pragma once
// Plain counts of a document and the summary of a list of lengths.
#include <cstddef>
#include <span>

namespace quillmark::core::parse {
struct Document;
}

namespace quillmark::core::stats {

struct DocumentCounts {
  std::size_t words = 0;
  std::size_t characters = 0;  // inside the paragraphs of the masked text
  std::size_t characters_no_spaces = 0;
  std::size_t sentences = 0;
  std::size_t paragraphs = 0;
  double reading_minutes = 0;   // words / 238
  double speaking_minutes = 0;  // words / 150
};

struct LengthStats {
  std::size_t count = 0;
  double mean = 0;
  double median = 0;
  double stdev = 0;  // population standard deviation
  std::size_t min = 0;
  std::size_t max = 0;
};

DocumentCounts document_counts(const parse::Document& document);

// All zero for no values.
LengthStats length_summary(std::span<const std::size_t> values);

}  // namespace quillmark::core::stats
