/*
 * Builds a call's document, turning the parser's unknown-format alternative into an exception for
 * the call frame.
 */
#include "quillmark/node/call.hpp"

#include <variant>

#include "common/napi/failure.hpp"

namespace quillmark::node {

core::parse::Document document_from(std::string text, const std::optional<std::string>& format) {
  std::optional<std::string_view> name;
  // name only views the caller's string, which outlives the build.
  if (format) name = *format;
  auto built = core::parse::build_document(std::move(text), name);
  if (auto* unknown = std::get_if<core::parse::UnknownFormat>(&built))
    throw common::napi::Failure{napi_generic_failure, std::move(unknown->message)};
  return std::get<core::parse::Document>(std::move(built));
}

}  // namespace quillmark::node
