#pragma once
// The JS forms of the statistics records shared by several functions, written
// onto the result's tape. Counts saturate at 4294967295.
#include <span>

#include "common/napi/tape.hpp"
#include "quillmark/core/analysis/overuse.hpp"
#include "quillmark/core/stats/counts.hpp"
#include "quillmark/core/stats/dialogue.hpp"
#include "quillmark/core/stats/readability.hpp"
#include "quillmark/core/stats/top_words.hpp"

namespace quillmark::node {

using common::napi::Tape;

// [{word, count}, ...]
void write_counted_words(Tape& tape, std::span<const core::stats::CountedWord> words);
// [{word, count, documentPerMillion, baselinePerMillion, ratio}, ...]
void write_overused_words(Tape& tape, std::span<const core::analysis::OverusedWord> words);
// {count, mean, median, stdev, min, max}
void write_length_stats(Tape& tape, const core::stats::LengthStats& stats);
// {fleschReadingEase, fleschKincaidGrade, gunningFog, colemanLiau, automatedReadability, words, sentences}
void write_readability(Tape& tape, const core::stats::Readability& readability);
// {dialogueWords, narrationWords, ratio}
void write_dialogue_ratio(Tape& tape, const core::stats::DialogueRatio& ratio);

}  // namespace quillmark::node
