#include "plotglass/bindings/entity_corrections.hpp"

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/napi/failure.hpp"
#include "common/unicode/utf8.hpp"

namespace plotglass::bindings {
namespace {

namespace entity = plotglass::continuity::entity;

[[noreturn]] void fail(std::string message) { throw common::napi::Failure{napi_generic_failure, std::move(message)}; }

// A float always shows as one, "2.0" rather than "2".
std::string float_text(double number) {
  char buffer[32];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, number);
  std::string text(buffer, error == std::errc{} ? end : buffer);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return text;
}

// What a value that does not fit is, for the message.
std::string describe(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return value.get<bool>() ? "boolean `true`" : "boolean `false`";
    case Json::value_t::number_unsigned: return "integer `" + std::to_string(value.get<std::uint64_t>()) + "`";
    case Json::value_t::number_integer: return "integer `" + std::to_string(value.get<std::int64_t>()) + "`";
    case Json::value_t::number_float: return "floating point `" + float_text(value.get<double>()) + "`";
    case Json::value_t::string:
      return "string " + Json(common::utf8::excerpt(value.get_ref<const std::string&>())).dump();
    case Json::value_t::array: return "sequence";
    case Json::value_t::object: return "map";
    default: return "value";
  }
}

[[noreturn]] void fail_type(const Json& value, std::string_view wanted) {
  fail("invalid type: " + describe(value) + ", expected " + std::string(wanted));
}

const Json& required_field(const Json& object, const std::string& key) {
  const auto found = object.find(key);
  if (found == object.end()) fail("missing field `" + key + "`");
  return *found;
}

std::string read_text(const Json& value) {
  if (!value.is_string()) fail_type(value, "a string");
  return value.get<std::string>();
}

entity::CorrectionAction read_action(const Json& value) {
  if (!value.is_object()) fail_type(value, "internally tagged enum CorrectionAction");
  const std::string kind = read_text(required_field(value, "kind"));
  if (kind == "assign") return entity::Assign{read_text(required_field(value, "canonical"))};
  if (kind == "reject") return entity::Reject{};
  fail("unknown variant `" + common::utf8::excerpt(kind) + "`, expected `assign` or `reject`");
}

}  // namespace

entity::EntityCorrection correction_from_json(const Json& value) {
  if (value.is_object()) {
    std::string surface = read_text(required_field(value, "surface"));
    return {std::move(surface), read_action(required_field(value, "action"))};
  }
  if (!value.is_array()) fail_type(value, "struct EntityCorrection");
  const std::size_t length = value.size();
  if (length < 2)
    fail("invalid length " + std::to_string(length) + ", expected struct EntityCorrection with 2 elements");
  if (length > 2) fail("invalid length " + std::to_string(length) + ", expected fewer elements in array");
  std::string surface = read_text(value[0]);
  return {std::move(surface), read_action(value[1])};
}

}  // namespace plotglass::bindings
