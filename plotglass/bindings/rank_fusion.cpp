// Reciprocal rank fusion of ranked lists of words.
#include "plotglass/bindings/craft.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "common/napi/readers.hpp"
#include "plotglass/bindings/arguments.hpp"
#include "plotglass/bindings/json_value.hpp"
#include "plotglass/craft/lexical.hpp"

namespace plotglass::bindings::craft {

namespace {

namespace lexical = plotglass::craft::lexical;
using common::napi::call_frame;

}  // namespace

napi_value reciprocal_rank_fusion(napi_env env, napi_callback_info info) {
  return call_frame<3>(env, info, [](napi_env env, auto args) {
    // The order inside each inner list carries meaning, since a word's rank is its position there.
    // Sorting or removing duplicates at this point would change the ranks that the fusion works
    // from.
    const std::vector<std::vector<std::string>> rankings = array_of(read_string_array)(env, args[0]);
    // Read as a double, so a fraction is kept. This binding sets no range of its own for k or for
    // limit.
    const double k = read_f64(env, args[1]);
    const std::uint32_t limit = read_u32(env, args[2]);
    return json_result(env, lexical::reciprocal_rank_fusion(rankings, k, limit));
  });
}

}  // namespace plotglass::bindings::craft
