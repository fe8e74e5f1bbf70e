#pragma once
// What the craft functions make of their JS arguments before an analysis runs:
// parallel arrays zipped into tuples, and the input records read field by
// field into the analyses' own records.
#include <node_api.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <vector>

#include "plotglass/craft/dialogue.hpp"
#include "plotglass/craft/pacing.hpp"
#include "plotglass/craft/voice_profile.hpp"

namespace plotglass::bindings::craft {

// make(a[i], b[i], ...) for every i that all the arrays have: the result is as
// long as the shortest array, and arrays of different lengths are no error.
template <typename Make, typename... Arrays>
auto zip_shortest(Make&& make, const Arrays&... arrays) {
  using Tuple = std::invoke_result_t<Make&, const typename Arrays::value_type&...>;
  const std::size_t size = std::min({arrays.size()...});
  std::vector<Tuple> tuples;
  tuples.reserve(size);
  for (std::size_t i = 0; i < size; ++i) tuples.push_back(make(arrays[i]...));
  return tuples;
}

// A `DialogueLineInput` object: `sceneId`, `quote`, `speaker`, `confidence`,
// `method`, and `tagVerb`, which may be left out (undefined) but not null.
plotglass::craft::dialogue::DialogueLine read_dialogue_line_input(napi_env env, napi_value value);

// A `PacingMetricsInput` object, the pacing record a host hands back: every
// field required, copied as given.
plotglass::craft::pacing::PacingMetrics read_pacing_metrics_input(napi_env env, napi_value value);

// A `CharacterVoiceProfileInput` object, a profile as JS passes it back: every
// field required, copied as given.
plotglass::craft::voice::CharacterVoiceProfile read_voice_profile(napi_env env, napi_value value);

}  // namespace plotglass::bindings::craft
