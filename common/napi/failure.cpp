/*
 * Carries a C++ Failure over to JS as a thrown error whose code is the name of its status. An
 * exception already pending in the environment takes precedence over the failure's own message.
 * Where the exception state itself cannot be read or cleared, the process is aborted.
 */
#include "common/napi/failure.hpp"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace common::napi {
namespace {

// Indexed by the numeric value of napi_status, so the order must follow that enum: 0 is "Ok", 9 is
// "GenericFailure". A status past the end is named "Unknown".
constexpr std::array<std::string_view, 23> status_names = {
    "Ok",
    "InvalidArg",
    "ObjectExpected",
    "StringExpected",
    "NameExpected",
    "FunctionExpected",
    "NumberExpected",
    "BooleanExpected",
    "ArrayExpected",
    "GenericFailure",
    "PendingException",
    "Cancelled",
    "EscapeCalledTwice",
    "HandleScopeMismatch",
    "CallbackScopeMismatch",
    "QueueFull",
    "Closing",
    "BigintExpected",
    "DateExpected",
    "ArrayBufferExpected",
    "DetachableArraybufferExpected",
    "WouldDeadlock",
    "NoExternalBuffersAllowed",
};

[[noreturn]] void fatal(const char* what) noexcept {
  std::fputs(what, stderr);
  std::fputc('\n', stderr);
  std::abort();
}

}  // namespace

std::string_view status_name(napi_status status) {
  const auto index = static_cast<std::size_t>(status);
  return index < status_names.size() ? status_names[index] : "Unknown";
}

void throw_failure(napi_env env, const Failure& failure) noexcept {
  bool pending = false;
  if (napi_is_exception_pending(env, &pending) != napi_ok) fatal("Node-API: cannot query a pending exception");
  if (pending) {
    // The failure only reports the pending exception, which is left to reach JS as it is.
    if (failure.status == napi_pending_exception) return;
    napi_value exception;
    if (napi_get_and_clear_last_exception(env, &exception) != napi_ok)
      fatal("Node-API: cannot clear a pending exception");
    // The same exception is thrown again, and the failure's text is dropped.
    napi_throw(env, exception);
    return;
  }
  const std::string_view name = status_name(failure.status);
  napi_value code;
  napi_value message;
  napi_value error;
  if (napi_create_string_utf8(env, name.data(), name.size(), &code) != napi_ok ||
      napi_create_string_utf8(env, failure.message.data(), failure.message.size(), &message) != napi_ok ||
      napi_create_error(env, code, message, &error) != napi_ok) {
    // Last resort when the error object cannot be built: it needs no values made beforehand.
    napi_throw_error(env, "GenericFailure", "failed to create an error");
    return;
  }
  napi_throw(env, error);
}

void clear_pending_exception(napi_env env) noexcept {
  bool pending = false;
  if (napi_is_exception_pending(env, &pending) == napi_ok && pending) {
    napi_value ignored;
    napi_get_and_clear_last_exception(env, &ignored);
  }
}

Failure decorate(Failure failure, std::string_view record, std::string_view field) {
  // Appends to the message and keeps the status: "bad value" with record Point and field x becomes
  // "bad value on Point.x".
  failure.message.append(" on ").append(record).append(".").append(field);
  return failure;
}

}  // namespace common::napi
