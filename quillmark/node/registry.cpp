// The JS functions of libquillmark_node, in registration order: the order in
// which they become properties of `exports`. A function joins the table once
// it is built.
#include <array>

#include "common/napi/module.hpp"
#include "quillmark/node/functions.hpp"

namespace {

using common::napi::Registration;
namespace node = quillmark::node;

constexpr std::array registrations{
    Registration{"checkStyle", "check_style", node::check_style},
};

}  // namespace

COMMON_NAPI_MODULE_ENTRY(registrations)
