#include "common/napi/tape.hpp"

#include <cmath>
#include <cstring>
#include <limits>
#include <optional>

#include "common/napi/failure.hpp"
#include "common/napi/scripts.hpp"
#include "common/napi/values.hpp"
#include "common/unicode/utf8.hpp"

namespace common::napi {
namespace {

// The tags of the tape, as the decoder reads them. An array of texts is its
// length followed by the end of each text, or -1 for the next odd text; a
// map is its size followed by each key's end (or -1) and its value.
enum Tag : int {
  null_tag, false_tag, true_tag, number_tag, text_tag, odd_text_tag, array_tag, object_tag, texts_tag, map_tag
};
constexpr double odd_text_end = -1;

// A short tape (a plain value, a few numbers, texts or small objects) is
// made directly: the builder's fixed cost would outweigh the values'.
constexpr std::size_t most_direct_ops = 64;

// The joined texts cross as strings of at most this many UTF-16 units (a
// text longer than that alone), so that each stays below V8's largest
// regular object, 128 KiB, even as two bytes a unit. A larger string goes to
// V8's large-object space, which maps fresh pages for every one and unmaps
// them at the next collection: past it, a result cost a third more per text.
constexpr std::size_t most_piece_units = std::size_t{1} << 15;

// Keys with their lengths, so that no two key lists share a signature.
std::string signature_of(std::span<const std::string_view> keys) {
  std::string signature;
  for (const std::string_view key : keys) {
    const auto length = static_cast<std::uint32_t>(key.size());
    signature.append(reinterpret_cast<const char*>(&length), sizeof length);
    signature.append(key);
  }
  return signature;
}

// The UTF-16 length of a text, or nothing when it is not well-formed UTF-8;
// `ascii` is cleared when it holds anything beyond ASCII.
std::optional<std::size_t> utf16_length(std::string_view text, bool& ascii) {
  // Most texts are ASCII: one pass the compiler vectorises tells.
  unsigned char high = 0;
  for (const char c : text) high |= static_cast<unsigned char>(c);
  if (high < 0x80) return text.size();
  std::size_t units = 0;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t run_end = utf8::ascii_run_end(text, pos, text.size());
    units += run_end - pos;
    pos = run_end;
    if (pos == text.size()) break;
    ascii = false;
    const utf8::Decoded decoded = utf8::decode(text, pos);
    if (decoded.code_point == utf8::replacement_character && decoded.length == 1) return std::nullopt;
    units += decoded.code_point >= 0x10000 ? 2 : 1;
    pos += decoded.length;
  }
  return units;
}

// `(value) => ({key: value(), ...})`: a literal's properties are the object's
// own and are evaluated in order; "__proto__" only as a computed key.
std::string shape_source(const std::vector<std::string>& keys) {
  std::string source = "(function () { return function (value) { return {";
  for (const std::string& key : keys) {
    if (key == "__proto__") source += "[\"__proto__\"]";
    else append_string_literal(source, key);
    source += ": value(), ";
  }
  source += "}; }; })";
  return source;
}

}  // namespace

Shape::Shape(std::initializer_list<std::string_view> keys) : keys_(keys) {}

// The thread's kept buffers come with the last tape's values in them.
Tape::Tape() {
  ops_.clear();
  text_.clear();
  text_byte_ends_.clear();
}

void Tape::null() { ops_.push_back(null_tag); }

void Tape::boolean(bool flag) { ops_.push_back(flag ? true_tag : false_tag); }

void Tape::number(double value) {
  if (!std::isfinite(value)) return null();
  ops_.push_back(number_tag);
  ops_.push_back(value);
}

void Tape::integer(std::int64_t value) {
  ops_.push_back(number_tag);
  ops_.push_back(static_cast<double>(value));
}

void Tape::unsigned_integer(std::uint64_t value) {
  constexpr std::uint64_t first_string = std::uint64_t{1} << 63;
  if (value >= first_string) return string(std::to_string(value));
  integer(static_cast<std::int64_t>(value));
}

void Tape::count32(std::uint64_t value) {
  constexpr std::uint64_t largest = std::numeric_limits<std::uint32_t>::max();
  integer(static_cast<std::int64_t>(value > largest ? largest : value));
}

double Tape::append_text(std::string_view text) {
  const std::optional<std::size_t> units = utf16_length(text, text_is_ascii_);
  if (!units) {
    odd_.emplace_back(text);
    return odd_text_end;
  }
  if (text_end_ - piece_start_ + *units > most_piece_units && text_end_ > piece_start_) {
    piece_byte_ends_.push_back(text_.size());
    piece_start_ = text_end_;
  }
  text_.append(text);
  text_end_ += *units;
  if (ops_.size() < most_direct_ops) text_byte_ends_.push_back(text_.size());
  return static_cast<double>(text_end_);
}

void Tape::string(std::string_view text) {
  const double end = append_text(text);
  if (end == odd_text_end) return ops_.push_back(odd_text_tag);
  ops_.push_back(text_tag);
  ops_.push_back(end);
}

void Tape::strings(std::span<const std::string> texts) {
  ops_.push_back(texts_tag);
  ops_.push_back(static_cast<double>(texts.size()));
  for (const std::string& text : texts) ops_.push_back(append_text(text));
}

void Tape::map(std::size_t size) {
  ops_.push_back(map_tag);
  ops_.push_back(static_cast<double>(size));
}

void Tape::key(std::string_view text) { ops_.push_back(append_text(text)); }

void Tape::array(std::size_t length) {
  ops_.push_back(array_tag);
  ops_.push_back(static_cast<double>(length));
}

void Tape::use_shape(std::uint32_t index) {
  ++shapes_[index].uses;
  ops_.push_back(object_tag);
  ops_.push_back(index);
}

std::uint32_t Tape::intern(std::string signature, std::span<const std::string_view> keys) {
  const auto [found, added] = shapes_by_keys_.try_emplace(std::move(signature), shapes_.size());
  if (added) shapes_.push_back({std::vector<std::string>(keys.begin(), keys.end()), 0});
  return found->second;
}

void Tape::object(const Shape& shape) {
  const auto found = static_shapes_.find(&shape);
  if (found != static_shapes_.end()) return use_shape(found->second);
  const std::uint32_t index = intern(signature_of(shape.keys()), shape.keys());
  static_shapes_.emplace(&shape, index);
  use_shape(index);
}

void Tape::object(std::span<const std::string_view> keys) { use_shape(intern(signature_of(keys), keys)); }

namespace {

// A shape is built by an object literal compiled once per environment, from
// the second time it is met (within a result or across results); the first
// time, beyond the most kept, or for a map of many keys, key by key.
constexpr std::size_t most_literal_keys = 128;

napi_value builder_of(napi_env env, const std::vector<std::string>& keys, std::size_t uses) {
  if (keys.size() <= most_literal_keys) {
    const std::vector<std::string_view> views(keys.begin(), keys.end());
    const Compile when = uses > 1 ? Compile::now : Compile::when_met_again;
    if (napi_value built = compiled(env, "shape" + signature_of(views), [&] { return shape_source(keys); }, when))
      return built;
  }
  napi_value names = make_array_of(env, keys, [](napi_env env, const std::string& key) { return make_string(env, key); });
  return call_script(env, script(env, Script::generic_shape), {names});
}

class DirectReader {
 public:
  DirectReader(napi_env env, const std::vector<double>& ops, const std::string& text,
               const std::vector<std::size_t>& byte_ends, const std::vector<std::string>& odd,
               const std::vector<Tape::ShapeUse>& shapes)
      : env_(env), ops_(ops), text_(text), byte_ends_(byte_ends), odd_(odd), shapes_(shapes) {}

  napi_value value() {
    switch (static_cast<int>(ops_[p_++])) {
      case null_tag: return make_null(env_);
      case false_tag: return make_bool(env_, false);
      case true_tag: return make_bool(env_, true);
      case number_tag: return make_double(env_, ops_[p_++]);
      case text_tag: return text();
      case odd_text_tag: return odd_text();
      case object_tag: return object(shapes_[static_cast<std::size_t>(ops_[p_++])].keys);
      case texts_tag: return array([this] { return text(); });
      case map_tag: return map();
      default: return array([this] { return value(); });
    }
  }

 private:
  napi_value object(const std::vector<std::string>& keys) {
    std::vector<napi_property_descriptor> properties;
    properties.reserve(keys.size());
    for (const std::string& key : keys) {
      napi_value name = make_string(env_, key);
      properties.push_back(property(name, value()));
    }
    return defined(properties);
  }

  napi_value map() {
    const auto size = static_cast<std::size_t>(ops_[p_++]);
    std::vector<napi_property_descriptor> properties;
    properties.reserve(size);
    for (std::size_t entry = 0; entry < size; ++entry) {
      napi_value name = text();
      properties.push_back(property(name, value()));
    }
    return defined(properties);
  }

  static napi_property_descriptor property(napi_value name, napi_value value) {
    constexpr auto plain = static_cast<napi_property_attributes>(napi_writable | napi_enumerable | napi_configurable);
    return {nullptr, name, nullptr, nullptr, nullptr, value, plain, nullptr};
  }

  // Defined in one step, so that every key, "__proto__" included, is an own
  // property.
  napi_value defined(const std::vector<napi_property_descriptor>& properties) {
    napi_value object;
    check(napi_create_object(env_, &object), "Failed to create object");
    check(napi_define_properties(env_, object, properties.size(), properties.data()), "Failed to define properties");
    return object;
  }

  template <typename Element>
  napi_value array(Element&& element) {
    const auto length = static_cast<std::size_t>(ops_[p_++]);
    const std::size_t first = elements_.size();
    for (std::size_t index = 0; index < length; ++index) {
      napi_value made = element();
      elements_.push_back(made);
    }
    napi_value array = make_array(env_, std::span<const napi_value>(elements_).subspan(first));
    elements_.resize(first);
    return array;
  }

  // A text's end, the UTF-16 offset JS would slice at, or -1 for an odd text.
  napi_value text() {
    if (ops_[p_++] == odd_text_end) return odd_text();
    const std::size_t from = text_index_ ? byte_ends_[text_index_ - 1] : 0;
    const std::size_t to = byte_ends_[text_index_++];
    return make_string(env_, std::string_view(text_).substr(from, to - from));
  }

  napi_value odd_text() { return make_string(env_, odd_[odd_index_++]); }

  napi_env env_;
  const std::vector<double>& ops_;
  const std::string& text_;
  const std::vector<std::size_t>& byte_ends_;
  const std::vector<std::string>& odd_;
  const std::vector<Tape::ShapeUse>& shapes_;
  std::size_t p_ = 0;
  std::size_t text_index_ = 0;
  std::size_t odd_index_ = 0;
  std::vector<napi_value> elements_;  // of the arrays being made, innermost last
};

// The tape's numbers as a Float64Array. A long tape's go over in place, in
// an ArrayBuffer over the tape's own buffer (the thread's kept one), so that
// they are neither copied nor given a fresh zeroed buffer on every call. Only
// the decoder reads the array, while the tape is alive; nothing keeps it
// after, so that the buffer may be reused or freed while the array waits to
// be collected. Up to 64 KiB they are copied instead: a copy that small
// costs less than the objects behind an external buffer, and comes from
// memory the heap holds. Where a runtime allows no external buffers, a copy
// too.
constexpr std::size_t most_copied_bytes = std::size_t{64} << 10;

napi_value numbers_of(napi_env env, const std::vector<double>& ops) {
  const std::size_t bytes = ops.size() * sizeof(double);
  void* data = const_cast<double*>(ops.data());
  napi_value buffer;
  const napi_status status = bytes <= most_copied_bytes
                                 ? napi_no_external_buffers_allowed
                                 : napi_create_external_arraybuffer(env, data, bytes, nullptr, nullptr, &buffer);
  if (status == napi_no_external_buffers_allowed) {
    check(napi_create_arraybuffer(env, bytes, &data, &buffer), "Failed to create an ArrayBuffer");
    std::memcpy(data, ops.data(), bytes);
  } else {
    check(status, "Failed to create an ArrayBuffer");
  }
  napi_value numbers;
  check(napi_create_typedarray(env, napi_float64_array, ops.size(), buffer, 0, &numbers),
        "Failed to create a typed array");
  return numbers;
}

napi_value piece_of(napi_env env, std::string_view piece, bool ascii) {
  if (!ascii) return make_string(env, piece);
  napi_value text;
  check(napi_create_string_latin1(env, piece.data(), piece.size(), &text), "Failed to create a string");
  return text;
}

}  // namespace

napi_value Tape::to_js(napi_env env) const {
  if (ops_.size() <= most_direct_ops) return DirectReader(env, ops_, text_, text_byte_ends_, odd_, shapes_).value();
  napi_value ops = numbers_of(env, ops_);

  // The first piece, and the pieces after it (none for most results).
  const auto piece = [&](std::size_t index) {
    const std::size_t from = index == 0 ? 0 : piece_byte_ends_[index - 1];
    const std::size_t to = index < piece_byte_ends_.size() ? piece_byte_ends_[index] : text_.size();
    return piece_of(env, std::string_view(text_).substr(from, to - from), text_is_ascii_);
  };
  napi_value text = piece(0);
  napi_value more;
  if (piece_byte_ends_.empty()) {
    check(napi_get_undefined(env, &more), "Failed to get undefined");
  } else {
    std::vector<napi_value> pieces;
    pieces.reserve(piece_byte_ends_.size());
    for (std::size_t index = 1; index <= piece_byte_ends_.size(); ++index) pieces.push_back(piece(index));
    more = make_array(env, pieces);
  }
  napi_value odd = make_array_of(env, odd_, [](napi_env env, const std::string& piece) { return make_string(env, piece); });
  napi_value shapes = make_array_of(
      env, shapes_, [](napi_env env, const ShapeUse& shape) { return builder_of(env, shape.keys, shape.uses); });
  return call_script(env, script(env, Script::decode_tape), {ops, text, more, odd, shapes});
}

}  // namespace common::napi
