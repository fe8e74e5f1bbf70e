// analyzeDialogue(text, options?): the share of dialogue overall and per
// section, and the tag, adverb and speaker of every quotation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/values.hpp"
#include "quillmark/core/analysis/dialogue_tags.hpp"
#include "quillmark/core/stats/dialogue.hpp"
#include "quillmark/node/call.hpp"
#include "quillmark/node/findings.hpp"
#include "quillmark/node/functions.hpp"
#include "quillmark/node/options.hpp"
#include "quillmark/node/statistics.hpp"

namespace quillmark::node {
namespace {

using core::analysis::TagKind;

struct Attribution {
  core::location::Location dialogue;
  bool adverb = false;
  std::optional<core::location::Location> tag;  // with `kind`, when a tag word was found
  std::string_view kind;
  std::optional<std::string> speaker;
};

struct DialogueReport {
  core::stats::DialogueRatio ratio;
  std::vector<core::stats::SectionDialogue> by_section;
  std::vector<Attribution> attributions;
  std::size_t plain_tags = 0;
  std::size_t showy_tags = 0;
  std::size_t adverb_tags = 0;
  std::size_t untagged = 0;
};

std::string_view kind_name(TagKind kind) { return kind == TagKind::Plain ? "plain" : "showy"; }

DialogueReport dialogue_report(std::string text, const FormatOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  std::vector<core::analysis::Attribution> found =
      core::analysis::dialogue_attributions(document, core::lexicon::embedded_lexicon());

  DialogueReport report;
  report.attributions.reserve(found.size());
  for (core::analysis::Attribution& attribution : found) {
    Attribution entry;
    entry.dialogue = locate(document, attribution.dialogue);
    entry.adverb = attribution.adverb;
    if (attribution.tag) {
      entry.tag = locate(document, *attribution.tag);
      entry.kind = kind_name(attribution.kind);
      ++(attribution.kind == TagKind::Plain ? report.plain_tags : report.showy_tags);
    } else {
      ++report.untagged;
    }
    if (attribution.adverb) ++report.adverb_tags;
    entry.speaker = std::move(attribution.speaker);
    report.attributions.push_back(std::move(entry));
  }
  report.ratio = core::stats::dialogue_ratio(document);
  report.by_section = core::stats::dialogue_by_section(document);
  return report;
}

napi_value attributions_to_js(napi_env env, const std::vector<Attribution>& attributions) {
  const common::napi::ObjectShape<2> shape(env, {"dialogue", "adverb"});
  const LocationWriter location(env);
  return common::napi::make_array_of(env, attributions, [&](napi_env env, const Attribution& attribution) {
    napi_value object =
        shape.build(env, {location(env, attribution.dialogue), common::napi::make_bool(env, attribution.adverb)});
    // The optional fields are left out when absent, never null.
    if (attribution.tag) {
      common::napi::set_property(env, object, "tag", location(env, *attribution.tag));
      common::napi::set_property(env, object, "kind", common::napi::make_string(env, attribution.kind));
    }
    if (attribution.speaker)
      common::napi::set_property(env, object, "speaker", common::napi::make_string(env, *attribution.speaker));
    return object;
  });
}

napi_value sections_to_js(napi_env env, const std::vector<core::stats::SectionDialogue>& rows) {
  const common::napi::ObjectShape<2> shape(env, {"section", "ratio"});
  return common::napi::make_array_of(env, rows, [&](napi_env env, const core::stats::SectionDialogue& row) {
    return shape.build(env, {common::napi::make_string(env, row.section), dialogue_ratio_to_js(env, row.ratio)});
  });
}

napi_value dialogue_report_to_js(napi_env env, const DialogueReport& report) {
  using common::napi::make_count;
  return common::napi::ObjectBuilder(env)
      .add("ratio", dialogue_ratio_to_js(env, report.ratio))
      .add("bySection", sections_to_js(env, report.by_section))
      .add("attributions", attributions_to_js(env, report.attributions))
      .add("plainTags", make_count(env, report.plain_tags))
      .add("showyTags", make_count(env, report.showy_tags))
      .add("adverbTags", make_count(env, report.adverb_tags))
      .add("untagged", make_count(env, report.untagged))
      .build();
}

}  // namespace

napi_value analyze_dialogue(napi_env env, napi_callback_info info) {
  return style_call(env, info, format_options_from_js, [](napi_env env, std::string text, const FormatOptions& options) {
    return dialogue_report_to_js(env, dialogue_report(std::move(text), options));
  });
}

}  // namespace quillmark::node
