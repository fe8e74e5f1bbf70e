// The JS functions of libquillmark_node, in registration order: the order in
// which they become properties of `exports`.
#include <array>

#include "common/napi/module.hpp"
#include "quillmark/node/functions.hpp"

namespace {

using common::napi::Registration;
namespace node = quillmark::node;

constexpr std::array registrations{
    Registration{"report", "report", node::report},
    Registration{"checkStyle", "check_style", node::check_style},
    Registration{"findEchoes", "find_echoes", node::find_echoes},
    Registration{"sectionArc", "section_arc", node::section_arc},
    Registration{"findRepeats", "find_repeats", node::find_repeats},
    Registration{"analyzeRhythm", "analyze_rhythm", node::analyze_rhythm},
    Registration{"analyzeDialogue", "analyze_dialogue", node::analyze_dialogue},
    Registration{"sentenceStarters", "sentence_starters", node::sentence_starters},
};

}  // namespace

COMMON_NAPI_MODULE_ENTRY(registrations)
