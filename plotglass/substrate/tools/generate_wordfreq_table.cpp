// Build step: turns the word-frequency table (lines "word<TAB>zipf", sorted by
// bytes) into C++ arrays: one blob of all the words, their offsets into it,
// their Zipf values and the hash index over them. Any malformed line fails the
// build with its line number.
//
//   generate_wordfreq_table <table.tsv> <output.cpp>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "common/unicode/ascii.hpp"
#include "plotglass/substrate/wordfreq_table.hpp"

namespace table = plotglass::substrate::wordfreq::table;

namespace {

struct Entry {
  std::string word;
  std::string zipf;  // as written, two decimals
};

bool is_zipf(const std::string& text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const std::size_t point = text.find('.');
  return error == std::errc() && end == text.data() + text.size() && point != std::string::npos &&
         text.size() - point - 1 == 2 && value >= 0 && value < 10;
}

std::string error_at(std::size_t line, const std::string& what) {
  return "line " + std::to_string(line) + ": " + what;
}

std::vector<Entry> read_table(std::istream& in) {
  std::vector<Entry> entries;
  std::string line;
  for (std::size_t number = 1; std::getline(in, line); ++number) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) throw std::runtime_error(error_at(number, "no tab"));
    Entry entry{line.substr(0, tab), line.substr(tab + 1)};
    if (entry.word.empty() || entry.word.size() > 20) throw std::runtime_error(error_at(number, "word of 1 to 20 bytes expected"));
    if (!is_zipf(entry.zipf)) throw std::runtime_error(error_at(number, "Zipf value with two decimals expected"));
    if (!entries.empty() && !(entries.back().word < entry.word)) {
      throw std::runtime_error(error_at(number, "words must be unique and in ascending byte order"));
    }
    entries.push_back(std::move(entry));
  }
  if (entries.empty()) throw std::runtime_error("the table is empty");
  // At most half the slots filled, and 1 + every index fits a slot.
  if (entries.size() > table::slot_count / 2 || entries.size() >= 0xFFFF) throw std::runtime_error("too many words for the hash index");
  return entries;
}

// The hash index: 1 + each word's index in the first free slot from its own.
std::vector<std::uint16_t> hash_slots(const std::vector<Entry>& entries) {
  std::vector<std::uint16_t> slots(table::slot_count, 0);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::size_t slot = table::first_slot(entries[i].word);
    while (slots[slot] != 0) slot = table::next_slot(slot);
    slots[slot] = static_cast<std::uint16_t>(i + 1);
  }
  return slots;
}

// A C++ string literal for the bytes: printable ASCII as is, everything else
// as three-digit octal escapes (which never run into a following digit).
std::string literal(const std::string& bytes) {
  std::string out = "\"";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (common::ascii::is_printable(byte) && c != '"' && c != '\\' && c != '?') {
      out.push_back(c);
    } else {
      char escape[5];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    }
  }
  return out + "\"";
}

std::string source(const std::vector<Entry>& entries) {
  std::ostringstream out;
  out << "// Generated from the word-frequency table by generate_wordfreq_table. Do not edit.\n"
      << "#include \"plotglass/substrate/wordfreq_table.hpp\"\n\n"
      << "namespace plotglass::substrate::wordfreq::table {\n\n"
      << "const std::size_t size = " << entries.size() << ";\n\n"
      << "const char word_bytes[] =\n";
  for (std::size_t i = 0; i < entries.size(); i += 16) {
    std::string chunk;
    for (std::size_t k = i; k < entries.size() && k < i + 16; ++k) chunk += entries[k].word;
    out << "    " << literal(chunk) << "\n";
  }
  out << "    ;\n\nconst std::uint32_t word_offsets[] = {";
  std::size_t offset = 0;
  for (std::size_t i = 0; i <= entries.size(); ++i) {
    out << (i % 16 == 0 ? "\n    " : " ") << offset << ",";
    if (i < entries.size()) offset += entries[i].word.size();
  }
  out << "\n};\n\nconst float zipf_values[] = {";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    out << (i % 16 == 0 ? "\n    " : " ") << entries[i].zipf << "f,";
  }
  out << "\n};\n\nconst std::uint16_t slots[] = {";
  const std::vector<std::uint16_t> slots = hash_slots(entries);
  for (std::size_t i = 0; i < slots.size(); ++i) out << (i % 16 == 0 ? "\n    " : " ") << slots[i] << ",";
  out << "\n};\n\n}  // namespace plotglass::substrate::wordfreq::table\n";
  return out.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: generate_wordfreq_table <table.tsv> <output.cpp>\n";
    return 2;
  }
  try {
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the table");
    const std::string text = source(read_table(in));
    std::ofstream out(argv[2], std::ios::binary);
    out << text;
    if (!out.flush()) throw std::runtime_error("cannot write the output");
  } catch (const std::exception& error) {
    std::cerr << argv[1] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
