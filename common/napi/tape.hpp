#pragma once
// The one route of every result into JS.
//
// A result is written once onto a Tape, value by value in the order JS will
// read them, and turned into JS in one step: the tape's numbers go over as one
// Float64Array and its texts as one joined string, and a JS builder compiled
// once per environment (scripts.hpp) makes the arrays and objects, each kind
// of object from an object literal of its keys. The tape's rule holds for
// every result by construction:
// - a number is a float as it is (-0 kept); a non-finite float is null;
// - an integer is a number; an unsigned integer of 2^63 or more is the string
//   of its decimal digits;
// - an object's properties are its own, in the order written (integer-like
//   keys first, as JS orders them), "__proto__" included;
// - an array's elements are its own, whatever setters a host put on the
//   prototypes;
// - a text is the JS string of its UTF-8 (a stray byte becomes U+FFFD).
// A short tape is made with Node-API's own calls instead, which cost less
// there, its arrays each in one call of a captured JS function; the rule is
// the same. An array of texts goes over as one run of text ends.
//
// Objects come in two kinds. A record (a Shape, or keys fixed by the code
// that writes them) is built from an object literal compiled once its keys
// have been met twice. An object keyed by data (names, words, labels a caller
// passed: a map) is written with map() and built key by key, never compiled,
// so that what a caller sends cannot fill the environment with functions.
#include <node_api.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/memory/thread_spare.hpp"

namespace common::napi {

// The keys of one kind of object, in the order its values are written. Made
// once (a static), used for every object of that kind.
class Shape {
 public:
  Shape(std::initializer_list<std::string_view> keys);
  std::span<const std::string_view> keys() const { return keys_; }

 private:
  std::vector<std::string_view> keys_;
};

class Tape {
 public:
  Tape();
  Tape(const Tape&) = delete;
  Tape& operator=(const Tape&) = delete;

  void null();
  void boolean(bool flag);
  void number(double value);
  void integer(std::int64_t value);
  void unsigned_integer(std::uint64_t value);
  // A count as an unsigned 32-bit number, saturated at 4294967295.
  void count32(std::uint64_t value);
  void string(std::string_view text);
  template <typename Value>
  void optional_string(const Value& text) {
    if (text) string(*text);
    else null();
  }

  // Followed by `length` values.
  void array(std::size_t length);
  // Followed by one value per key of the shape, in its order.
  void object(const Shape& shape);
  // A record whose keys are known only as it is written (a record converted
  // at run time): followed by one value per key.
  void object(std::span<const std::string_view> keys);
  // An object keyed by data: followed by `size` entries, each a key() and
  // its value.
  void map(std::size_t size);
  void key(std::string_view text);

  // An array of `items`, each written by `write(tape, item)`.
  template <typename Items, typename Write>
  void array_of(const Items& items, Write&& write) {
    array(items.size());
    for (const auto& item : items) write(*this, item);
  }
  void strings(std::span<const std::string> texts);
  // An array of unsigned integers (counts, ids).
  template <typename Integers>
  void unsigned_integers(const Integers& values) {
    array(values.size());
    for (const auto value : values) unsigned_integer(value);
  }

  napi_value to_js(napi_env env) const;

 // The keys of each kind of object met, and how many objects of it there are.
  struct ShapeUse {
    std::vector<std::string> keys;
    std::size_t uses = 0;
  };

 private:
  // Adds a text to the joined texts: its end there in UTF-16 units, or -1
  // for a text not well-formed as UTF-8, which is kept apart.
  double append_text(std::string_view text);
  void use_shape(std::uint32_t index);
  std::uint32_t intern(std::string signature, std::span<const std::string_view> keys);

  // The buffers of the thread's last tape, kept for the next: a long result
  // then writes into memory already there instead of growing fresh buffers
  // page by page on every call. At most 64 MiB are kept, some eight million
  // numbers (findRepeats over the six corpus novels as one text writes 1.4
  // million numbers and 1.8 MB of text), so that one huge result does not
  // hold its memory for the thread's life.
  static constexpr std::size_t most_kept_bytes = std::size_t{64} << 20;
  struct Buffers {
    std::vector<double> ops;
    std::string text;
    std::vector<std::size_t> text_byte_ends;
    friend std::size_t room_bytes(const Buffers& buffers) {
      return common::memory::room_bytes_of(buffers.ops, buffers.text, buffers.text_byte_ends);
    }
  };
  common::memory::ThreadSpare<Buffers, most_kept_bytes> spare_;
  std::vector<double>& ops_ = spare_->ops;
  std::string& text_ = spare_->text;
  bool text_is_ascii_ = true;
  std::size_t text_end_ = 0;  // in UTF-16 units
  // The joined texts cross in pieces cut between texts (see to_js): where
  // each piece but the last ends in `text_`, and where the last starts in
  // UTF-16 units.
  std::vector<std::size_t> piece_byte_ends_;
  std::size_t piece_start_ = 0;
  std::vector<std::size_t>& text_byte_ends_ = spare_->text_byte_ends;  // while the tape may still be made directly
  std::vector<std::string> odd_;
  std::vector<ShapeUse> shapes_;
  std::unordered_map<const Shape*, std::uint32_t> static_shapes_;
  std::unordered_map<std::string, std::uint32_t> shapes_by_keys_;
};

// The JS value of what `write(tape)` writes.
template <typename Write>
napi_value write_js(napi_env env, Write&& write) {
  Tape tape;
  write(tape);
  return tape.to_js(env);
}

}  // namespace common::napi
