#pragma once
// The hash of the word tables, built for short words: a word of up to 16
// bytes costs two loads and one multiplication, where the standard string hash
// runs a byte loop.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace quillmark::core::lexicon {

struct StringHash {
  std::size_t operator()(std::string_view text) const noexcept {
    const char* bytes = text.data();
    const std::size_t size = text.size();
    std::uint64_t seed = 0x243F6A8885A308D3u;
    std::uint64_t a = 0;
    std::uint64_t b = 0;
    if (size <= 16) {
      if (size >= 8) {
        a = load64(bytes);
        b = load64(bytes + size - 8);
      } else if (size >= 4) {
        a = load32(bytes);
        b = load32(bytes + size - 4);
      } else if (size > 0) {
        a = (std::uint64_t{byte(bytes[0])} << 16) | (std::uint64_t{byte(bytes[size / 2])} << 8) | byte(bytes[size - 1]);
      }
    } else {
      std::size_t pos = 0;
      for (; pos + 16 < size; pos += 16) seed = mix(load64(bytes + pos) ^ 0xA0761D6478BD642Fu, load64(bytes + pos + 8) ^ seed);
      a = load64(bytes + size - 16);
      b = load64(bytes + size - 8);
    }
    return static_cast<std::size_t>(mix(a ^ 0xE7037ED1A0B428DBu ^ size, b ^ seed));
  }

 private:
  static std::uint64_t byte(char c) { return static_cast<unsigned char>(c); }
  static std::uint64_t load64(const char* at) {
    std::uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }
  static std::uint64_t load32(const char* at) {
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }
  // The two halves of the 128-bit product, folded together.
  static std::uint64_t mix(std::uint64_t a, std::uint64_t b) {
    __extension__ using Wide = unsigned __int128;
    const Wide product = static_cast<Wide>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
  }
};

}  // namespace quillmark::core::lexicon
