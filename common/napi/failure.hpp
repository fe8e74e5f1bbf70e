#pragma once
// A failed step at the JS boundary: a Node-API status and a message. Binding
// code throws it as a C++ exception; `guarded` turns it into a thrown JS error.
#include <node_api.h>

#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

namespace common::napi {

struct Failure {
  napi_status status;
  std::string message;
};

// The name of a Node-API status ("InvalidArg", "StringExpected", ...), "Unknown"
// for a status this build does not know.
std::string_view status_name(napi_status status);

// Throws `failure` in the environment as a JS Error whose `code` is the status
// name. An exception that is already pending wins: it reaches JS unchanged.
void throw_failure(napi_env env, const Failure& failure) noexcept;

// Drops the JS exception pending in the environment, if any.
void clear_pending_exception(napi_env env) noexcept;

// Throws Failure{status, message} unless status is napi_ok.
inline void check(napi_status status, std::string_view message) {
  if (status != napi_ok) throw Failure{status, std::string(message)};
}

// Rebuilds a field's failure as "<message> on <record>.<field>".
Failure decorate(Failure failure, std::string_view record, std::string_view field);

// Runs `body` (returning napi_value); any failure or C++ exception becomes a
// thrown JS error and the result is nullptr. No C++ exception leaves it.
template <typename Body>
napi_value guarded(napi_env env, Body&& body) noexcept {
  try {
    return body();
  } catch (const Failure& failure) {
    throw_failure(env, failure);
  } catch (const std::bad_alloc&) {
    throw_failure(env, Failure{napi_generic_failure, "out of memory"});
  } catch (const std::exception& error) {
    try {
      throw_failure(env, Failure{napi_generic_failure, std::string("internal error: ") + error.what()});
    } catch (...) {
      throw_failure(env, Failure{napi_generic_failure, "internal error"});
    }
  } catch (...) {
    throw_failure(env, Failure{napi_generic_failure, "internal error"});
  }
  return nullptr;
}

}  // namespace common::napi
