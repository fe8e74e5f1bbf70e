#pragma once
// The frame every JS function of the add-on shares: (text, options?) read in
// that order, then the function's own work; any failure becomes a thrown JS
// error and the call answers nothing.
#include <node_api.h>

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "common/napi/readers.hpp"
#include "quillmark/core/parse/document.hpp"

namespace quillmark::node {

// Reads the text (whole, U+0000 included) and then the options with
// `read_options`; only then runs `work(env, text, options)`, which returns
// the JS result.
template <typename ReadOptions, typename Work>
napi_value style_call(napi_env env, napi_callback_info info, ReadOptions&& read_options, Work&& work) noexcept {
  return common::napi::call_frame<2>(env, info, [&](napi_env env, const std::array<napi_value, 2>& arguments) {
    std::string text = common::napi::read_string(env, arguments[0]);
    auto options = read_options(env, arguments[1]);
    return work(env, std::move(text), options);
  });
}

// The document of a call; an unknown format fails with "GenericFailure" and
// the parser's message.
core::parse::Document document_from(std::string text, const std::optional<std::string>& format);

}  // namespace quillmark::node
