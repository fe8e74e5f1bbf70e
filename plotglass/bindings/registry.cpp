// The JS functions of libplotglass, in registration order: the order in which
// they become properties of `exports`. A function joins the table once it is
// built.
#include <array>

#include "common/napi/module.hpp"
#include "plotglass/bindings/continuity.hpp"
#include "plotglass/bindings/craft.hpp"
#include "plotglass/bindings/structure.hpp"
#include "plotglass/bindings/substrate.hpp"

namespace {

namespace craft = plotglass::bindings::craft;
namespace structure = plotglass::bindings::structure;
namespace continuity = plotglass::bindings::continuity;
namespace substrate = plotglass::bindings::substrate;

constexpr auto registrations = std::to_array<common::napi::Registration>({
    {"checkGrammar", "check_grammar", craft::check_grammar},
    {"computeReadability", "compute_readability", craft::compute_readability},
    {"analyzePacing", "analyze_pacing", craft::analyze_pacing},
    {"aggregatePacing", "aggregate_pacing", craft::aggregate_pacing},
    {"getTensionMetrics", "get_tension_metrics", craft::get_tension_metrics},
    {"analyzeSyntaxTension", "analyze_syntax_tension", craft::analyze_syntax_tension},
    {"analyzeSceneInfoDensity", "analyze_scene_info_density", craft::analyze_scene_info_density},
    {"explainPacing", "explain_pacing", substrate::explain_pacing},
    {"explainTension", "explain_tension", substrate::explain_tension},
    {"wordFrequencies", "word_frequencies", substrate::word_frequencies},
    {"explainToneShift", "explain_tone_shift", substrate::explain_tone_shift},
    {"explainWhiteRoom", "explain_white_room", substrate::explain_white_room},
    {"explainReadability", "explain_readability", substrate::explain_readability},
    {"trainAndSimilarity", "train_and_similarity", substrate::train_and_similarity},
    {"explainShowDontTell", "explain_show_dont_tell", substrate::explain_show_dont_tell},
    {"trainAndFindNearest", "train_and_find_nearest", substrate::train_and_find_nearest},
    {"computeSceneConfidence", "compute_scene_confidence", substrate::compute_scene_confidence},
    {"computeFindingConfidence", "compute_finding_confidence", substrate::compute_finding_confidence},
    {"wordFrequenciesFromWords", "word_frequencies_from_words", substrate::word_frequencies_from_words},
    {"computeReadabilityConfidence", "compute_readability_confidence", substrate::compute_readability_confidence},
});

}  // namespace

COMMON_NAPI_MODULE_ENTRY(registrations)
