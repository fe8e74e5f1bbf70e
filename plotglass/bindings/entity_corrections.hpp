#pragma once
// Entity correction records as they arrive from JS, read from JSON-like
// values: {surface, action} or [surface, action], the action tagged by its
// `kind` ("assign" with `canonical`, or "reject").
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/continuity/entity.hpp"

namespace plotglass::bindings {

// Throws a "GenericFailure" whose message says what does not fit, such as
// "missing field `action`" or "invalid type: integer `5`, expected a string".
plotglass::continuity::entity::EntityCorrection correction_from_json(const Json& value);

}  // namespace plotglass::bindings
