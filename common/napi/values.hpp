#pragma once
// Builders of JS values from native ones. Each throws a Failure with the status
// Node-API reported when a value cannot be created.
#include <node_api.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "common/napi/failure.hpp"

namespace common::napi {

napi_value make_string(napi_env env, std::string_view text);
napi_value make_u32(napi_env env, std::uint32_t number);
// A count as an unsigned 32-bit number, saturated at 4294967295.
napi_value make_count(napi_env env, std::uint64_t count);
napi_value make_int64(napi_env env, std::int64_t number);
napi_value make_double(napi_env env, double number);
napi_value make_bool(napi_env env, bool flag);
napi_value make_null(napi_env env);
napi_value make_object(napi_env env);
napi_value make_array(napi_env env, std::size_t length);

void set_element(napi_env env, napi_value array, std::uint32_t index, napi_value value);
// Sets a property under a key of any content (a U+0000 inside is kept).
void set_property(napi_env env, napi_value object, std::string_view key, napi_value value);

// A JS array of `items`, each converted by `convert(env, item)`, in order.
template <typename Items, typename Convert>
napi_value make_array_of(napi_env env, const Items& items, Convert&& convert) {
  napi_value array = make_array(env, items.size());
  std::uint32_t index = 0;
  for (const auto& item : items) set_element(env, array, index++, convert(env, item));
  return array;
}

// The handle scope of the values made while it lives: a loop that makes many
// values opens one per round, so that the handles of each round are freed as
// the loop goes on. A value stored into an object made before the scope lives
// on through that object.
class HandleScope {
 public:
  explicit HandleScope(napi_env env);
  ~HandleScope();
  HandleScope(const HandleScope&) = delete;
  HandleScope& operator=(const HandleScope&) = delete;

 private:
  napi_env env_;
  napi_handle_scope scope_;
};

// As make_array_of, for arrays of very many elements: they are made in runs,
// each inside a handle scope of its own, so that the handles of one run are
// freed before the next. `convert` may use values made before the call; what
// it makes lives on only through the element it returns.
template <typename Items, typename Convert>
napi_value make_long_array_of(napi_env env, const Items& items, Convert&& convert) {
  constexpr std::size_t run = 1024;
  napi_value array = make_array(env, items.size());
  auto item = std::begin(items);
  for (std::size_t index = 0; index < items.size();) {
    const HandleScope scope(env);
    for (const std::size_t end = std::min(index + run, items.size()); index < end; ++index, ++item)
      set_element(env, array, static_cast<std::uint32_t>(index), convert(env, *item));
  }
  return array;
}

// A JS object whose properties are defined in the order they are added, each
// writable, enumerable and configurable.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(napi_env env) : env_(env) {}
  // `key` must outlive build(): use string literals.
  ObjectBuilder& add(const char* key, napi_value value);
  napi_value build() const;

 private:
  napi_env env_;
  std::vector<napi_property_descriptor> properties_;
};

// A JS object with one property per name, values in the same order, each
// property writable, enumerable and configurable, defined in one step.
napi_value make_object_with(napi_env env, std::span<const napi_value> names, std::span<const napi_value> values);

// The property names of one kind of object, created once so that many
// objects of that kind (the elements of a long result array) are built
// without creating their names again.
template <std::size_t N>
class ObjectShape {
 public:
  ObjectShape(napi_env env, const std::array<std::string_view, N>& keys) {
    for (std::size_t index = 0; index < N; ++index) names_[index] = make_string(env, keys[index]);
  }
  // An object with `values` in key order.
  napi_value build(napi_env env, const std::array<napi_value, N>& values) const {
    return make_object_with(env, names_, values);
  }

 private:
  std::array<napi_value, N> names_;
};

}  // namespace common::napi
