// The JS functions of libplotglass, in registration order: the order in which
// they become properties of `exports`. A function joins the table once it is
// built.
#include <array>

#include "common/napi/module.hpp"

namespace {

constexpr std::array<common::napi::Registration, 0> registrations{};

}  // namespace

COMMON_NAPI_MODULE_ENTRY(registrations)
