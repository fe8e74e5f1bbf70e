// analyzeDialogue(text, options?): the share of dialogue overall and per
// section, and the tag, adverb and speaker of every quotation.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/napi/tape.hpp"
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

// One quotation ready for writing: positions are already resolved, so nothing here needs the
// parsed document.
struct Attribution {
  core::parse::location::Location dialogue;
  bool adverb = false;
  std::optional<core::parse::location::Location> tag;  // with `kind`, when a tag word was found
  // Views one of the literals returned by kind_name, so it stays valid for as long as the program
  // runs; empty when there is no tag.
  std::string_view kind;
  std::optional<std::string> speaker;
};

// Each attribution adds to exactly one of plain_tags, showy_tags and untagged, so those three sum
// to attributions.size(). adverb_tags is counted independently and overlaps them.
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

// Parses the text, then resolves every attribution while the document is still alive, since locate
// needs it and it is destroyed on return. An unknown format throws from document_from before any
// analysis starts.
DialogueReport dialogue_report(std::string text, const FormatOptions& options) {
  const core::parse::Document document = document_from(std::move(text), options.format);
  std::vector<core::analysis::Attribution> found =
      core::analysis::dialogue_attributions(document, core::lexicon::shared_embedded_lexicon());

  DialogueReport report;
  report.attributions.reserve(found.size());
  // Taken by non-const reference so that the speaker string can be moved out below; found is not
  // read again.
  for (core::analysis::Attribution& attribution : found) {
    Attribution entry;
    entry.dialogue = locate(document, attribution.dialogue);
    entry.adverb = attribution.adverb;
    if (attribution.tag) {
      entry.tag = locate(document, *attribution.tag);
      entry.kind = kind_name(attribution.kind);
      // The conditional yields the counter itself, not a copy, so the increment lands in the
      // report.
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

using common::napi::Shape;

// The optional fields are left out when absent, never null.
const Shape untagged_shape{"dialogue", "adverb"};
// In each shape the order of names is the order in which the writer below must put the values: a
// value written out of turn would appear under another name.
const Shape tagged_shape{"dialogue", "adverb", "tag", "kind"};
const Shape untagged_spoken_shape{"dialogue", "adverb", "speaker"};
const Shape tagged_spoken_shape{"dialogue", "adverb", "tag", "kind", "speaker"};
const Shape section_shape{"section", "ratio"};
const Shape report_shape{"ratio", "bySection", "attributions", "plainTags", "showyTags", "adverbTags", "untagged"};

// Two optional parts give four shapes. The tests on tag and speaker that pick the shape are
// repeated around the writes, so names and values stay in step: a tagged quotation with no speaker
// writes dialogue, adverb, tag and kind, four values for four names.
void write_attribution(Tape& tape, const Attribution& attribution) {
  if (attribution.tag) tape.object(attribution.speaker ? tagged_spoken_shape : tagged_shape);
  else tape.object(attribution.speaker ? untagged_spoken_shape : untagged_shape);
  write_location(tape, attribution.dialogue);
  tape.boolean(attribution.adverb);
  if (attribution.tag) {
    write_location(tape, *attribution.tag);
    tape.string(attribution.kind);
  }
  if (attribution.speaker) tape.string(*attribution.speaker);
}

void write_section(Tape& tape, const core::stats::SectionDialogue& row) {
  tape.object(section_shape);
  tape.string(row.section);
  write_dialogue_ratio(tape, row.ratio);
}

// Follows report_shape name by name; a new field needs a name there and a write at the same
// position here.
void write_dialogue_report(Tape& tape, const DialogueReport& report) {
  tape.object(report_shape);
  write_dialogue_ratio(tape, report.ratio);
  tape.array_of(report.by_section, write_section);
  tape.array_of(report.attributions, write_attribution);
  tape.count32(report.plain_tags);
  tape.count32(report.showy_tags);
  tape.count32(report.adverb_tags);
  tape.count32(report.untagged);
}

}  // namespace

napi_value analyze_dialogue(napi_env env, napi_callback_info info) {
  // The report is complete before anything goes on the tape, and only to_js receives env, so the
  // analysis and the writers make no JS calls of their own.
  return style_call(env, info, format_options_from_js, [](napi_env env, std::string text, const FormatOptions& options) {
    Tape tape;
    write_dialogue_report(tape, dialogue_report(std::move(text), options));
    return tape.to_js(env);
  });
}

}  // namespace quillmark::node
