#pragma once
// The heap bytes that standard containers hold beyond their own objects, for
// values that tell what they hold (a cache weighs its entries so, a kept
// buffer is let go past its bound). Close to the standard library's layout;
// the allocator's own headers and rounding are left aside.
#include <cstddef>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace common::memory {

// The room of a vector's (or a string's) elements, not what the elements hold
// in turn: its capacity in bytes (a vector<bool> counted as a byte a flag,
// more than it takes).
template <typename Container>
std::size_t slot_bytes(const Container& items) {
  return items.capacity() * sizeof(typename Container::value_type);
}

// The room of several of them together.
template <typename... Containers>
std::size_t room_bytes_of(const Containers&... containers) {
  return (std::size_t{0} + ... + slot_bytes(containers));
}

// The text's buffer; none while the text fits in the string itself.
inline std::size_t heap_bytes(const std::string& text) {
  return text.capacity() > std::string().capacity() ? text.capacity() + 1 : 0;
}

inline std::size_t heap_bytes(const std::vector<std::string>& texts) {
  std::size_t bytes = slot_bytes(texts);
  for (const std::string& text : texts) bytes += heap_bytes(text);
  return bytes;
}

// One node of a hash map: the link to the next, the element, and the hash
// code kept beside it (as it is for text keys).
template <typename Map>
inline constexpr std::size_t node_bytes = sizeof(void*) + sizeof(typename Map::value_type) + sizeof(std::size_t);

// The nodes, a pointer per bucket and the keys' texts, for mapped values that
// hold nothing beyond themselves.
template <typename Mapped, typename Hash, typename Equal>
  requires std::is_trivially_copyable_v<Mapped>
std::size_t heap_bytes(const std::unordered_map<std::string, Mapped, Hash, Equal>& map) {
  using Map = std::unordered_map<std::string, Mapped, Hash, Equal>;
  std::size_t bytes = map.bucket_count() * sizeof(void*) + map.size() * node_bytes<Map>;
  for (const auto& [key, mapped] : map) bytes += heap_bytes(key);
  return bytes;
}

}  // namespace common::memory
