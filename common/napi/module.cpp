/*
 * Attaches a table of native functions to an environment's exports, with one process-wide state
 * deciding who goes first. register_module counts the environment, prepares its scripts, attaches
 * the table, adds a clean-up hook and then marks registration completed. A Failure becomes a JS
 * exception and the steps go on, so the completion that wakes waiting threads is still reached.
 */
#include "common/napi/module.hpp"

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <new>
#include <string>

#include "common/napi/failure.hpp"
#include "common/napi/scripts.hpp"

namespace common::napi {
namespace {

struct RegistrationState {
  std::mutex mutex;
  std::condition_variable completed_signal;
  bool completed = false;
  std::size_t environments = 0;
};

RegistrationState& state() {
  static RegistrationState instance;
  return instance;
}

// One token per environment entry, so that loading the add-on twice in one
// environment still adds distinct clean-up hooks.
struct EnvironmentToken {};

void on_environment_cleanup(void* token) {
  delete static_cast<EnvironmentToken*>(token);
  std::lock_guard lock(state().mutex);
  --state().environments;
}

void attach(napi_env env, napi_value exports, const Registration& registration) {
  napi_value function;
  napi_status status = napi_create_function(env, registration.js_name, std::strlen(registration.js_name),
                                            registration.callback, nullptr, &function);
  if (status != napi_ok) {
    throw_failure(env, Failure{status, std::string("Failed to register function `") + registration.native_name + "`"});
    // The failed call gave `function` no value, so it must not go on to napi_set_named_property.
    return;
  }
  status = napi_set_named_property(env, exports, registration.js_name, function);
  if (status != napi_ok)
    throw_failure(env, Failure{status, std::string("Failed to register export `") + registration.js_name + "`"});
}

}  // namespace

napi_value register_module(napi_env env, napi_value exports, std::span<const Registration> table) noexcept {
  RegistrationState& shared = state();
  {
    std::unique_lock lock(shared.mutex);
    // The count before the increment decides: the first environment sees 0 and goes on, a second
    // sees 1 and waits. wait() gives up the mutex meanwhile, so the first can take it again below
    // to complete.
    if (shared.environments++ != 0) shared.completed_signal.wait(lock, [&] { return shared.completed; });
  }
  try {
    prepare_scripts(env);
  } catch (const Failure& failure) {
    throw_failure(env, failure);
  }
  for (const Registration& registration : table) attach(env, exports, registration);

  auto* token = new (std::nothrow) EnvironmentToken;
  const napi_status status =
      token ? napi_add_env_cleanup_hook(env, on_environment_cleanup, token) : napi_generic_failure;
  if (status != napi_ok) {
    delete token;
    throw_failure(env, Failure{status, "Failed to add env cleanup hook"});
  }
  {
    // Set under the mutex, so that a waiter cannot test `completed`, miss the notification and
    // sleep on. It never returns to false: later environments pass at once.
    std::lock_guard lock(shared.mutex);
    shared.completed = true;
  }
  shared.completed_signal.notify_all();
  return exports;
}

}  // namespace common::napi
