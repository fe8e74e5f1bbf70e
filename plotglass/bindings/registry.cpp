// The JS functions of libplotglass, in registration order: the order in which
// they become properties of `exports`.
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

// Each row pairs two spellings of one name, camelCase then snake_case, with the native callback,
// so adding a function means filling in all three parts. The compiler checks the callback's type
// but not that the strings match it: a row with "analyzeGaps" beside continuity::analyze_scene
// would still build. Position matters too, since a row inserted in the middle shifts the rows
// after it in the order of properties on `exports`. The rows run craft, structure, craft again,
// continuity, substrate, so a family isn't one unbroken block. std::to_array deduces the length,
// leaving no count to update when a row comes or goes.
constexpr auto registrations = std::to_array<common::napi::Registration>({
    {"checkGrammar", "check_grammar", craft::check_grammar},
    {"computeReadability", "compute_readability", craft::compute_readability},
    {"listStructureTemplates", "list_structure_templates", structure::list_structure_templates},
    {"detectGenre", "detect_genre", structure::detect_genre},
    {"analyzeOpening", "analyze_opening", structure::analyze_opening},
    {"genreFromLabel", "genre_from_label", structure::genre_from_label},
    {"getGenreProfile", "get_genre_profile", structure::get_genre_profile},
    {"analyzeResolution", "analyze_resolution", structure::analyze_resolution},
    {"detectGenreSmart", "detect_genre_smart", structure::detect_genre_smart},
    {"validateStructure", "validate_structure", structure::validate_structure},
    {"detectThemesSmart", "detect_themes_smart", structure::detect_themes_smart},
    {"analyzeForeshadowing", "analyze_foreshadowing", structure::analyze_foreshadowing},
    {"suggestBestTemplate", "suggest_best_template", structure::suggest_best_template},
    {"checkGenreCompliance", "check_genre_compliance", structure::check_genre_compliance},
    {"evaluateAgainstGenre", "evaluate_against_genre", structure::evaluate_against_genre},
    {"getStructureTemplate", "get_structure_template", structure::get_structure_template},
    {"trackThematicArgument", "track_thematic_argument", structure::track_thematic_argument},
    {"computeNarrativeEntropy", "compute_narrative_entropy", structure::compute_narrative_entropy},
    {"buildPromisePayoffLedger", "build_promise_payoff_ledger", structure::build_promise_payoff_ledger},
    {"analyzePacing", "analyze_pacing", craft::analyze_pacing},
    {"compareVoices", "compare_voices", craft::compare_voices},
    {"analyzeSubtext", "analyze_subtext", craft::analyze_subtext},
    {"aggregatePacing", "aggregate_pacing", craft::aggregate_pacing},
    {"extractDialogue", "extract_dialogue", craft::extract_dialogue},
    {"buildVoiceProfile", "build_voice_profile", craft::build_voice_profile},
    {"getTensionMetrics", "get_tension_metrics", craft::get_tension_metrics},
    {"measureVoiceDrift", "measure_voice_drift", craft::measure_voice_drift},
    {"analyzeSyntaxTension", "analyze_syntax_tension", craft::analyze_syntax_tension},
    {"collectProseExamples", "collect_prose_examples", craft::collect_prose_examples},
    {"reciprocalRankFusion", "reciprocal_rank_fusion", craft::reciprocal_rank_fusion},
    {"analyzeCharacterVoices", "analyze_character_voices", craft::analyze_character_voices},
    {"analyzeDialogueRealism", "analyze_dialogue_realism", craft::analyze_dialogue_realism},
    {"analyzeDialoguePatterns", "analyze_dialogue_patterns", craft::analyze_dialogue_patterns},
    {"analyzeSceneInfoDensity", "analyze_scene_info_density", craft::analyze_scene_info_density},
    {"measureVoiceDriftFromText", "measure_voice_drift_from_text", craft::measure_voice_drift_from_text},
    {"analyzeGaps", "analyze_gaps", continuity::analyze_gaps},
    {"analyzeScene", "analyze_scene", continuity::analyze_scene},
    {"buildTimeline", "build_timeline", continuity::build_timeline},
    {"resolveEntities", "resolve_entities", continuity::resolve_entities},
    {"trackEpistemics", "track_epistemics", continuity::track_epistemics},
    {"analyzeCausality", "analyze_causality", continuity::analyze_causality},
    {"trackWorldState", "track_world_state", continuity::track_world_state},
    {"buildMentalModel", "build_mental_model", continuity::build_mental_model},
    {"resolveCoreferences", "resolve_coreferences", continuity::resolve_coreferences},
    {"buildCharacterGenderMap", "build_character_gender_map", continuity::build_character_gender_map},
    {"resolveEntitiesWithCorrections", "resolve_entities_with_corrections", continuity::resolve_entities_with_corrections},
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

// Hands the whole table to the module entry, which is why it has to follow the array: the name
// registrations must already be declared here. The array has internal linkage through the unnamed
// namespace, so another source file can't name it and the macro has to be used in this one. The
// line itself stands outside that namespace, because whatever the macro declares would otherwise
// get internal linkage as well. A callback declared in one of the binding headers but absent from
// the table isn't part of what is passed on here.
COMMON_NAPI_MODULE_ENTRY(registrations)
