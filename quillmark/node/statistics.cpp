/*
 * Writes the shared statistics records to a tape as JS objects, or as arrays of objects for word
 * lists. Each writer first names a shape, which gives the keys, and then puts one value per key in
 * the same order. Nothing is computed or sorted here, so the figures and the order of the lists
 * are the caller's.
 */
#include "quillmark/node/statistics.hpp"

namespace quillmark::node {
namespace {

using common::napi::Shape;

// Each shape is tied to its writer by position alone, so keys and writes have to be changed
// together.
const Shape counted_word_shape{"word", "count"};
const Shape overused_word_shape{"word", "count", "documentPerMillion", "baselinePerMillion", "ratio"};
const Shape length_stats_shape{"count", "mean", "median", "stdev", "min", "max"};
const Shape readability_shape{"fleschReadingEase", "fleschKincaidGrade", "gunningFog", "colemanLiau",
                              "automatedReadability", "words", "sentences"};
const Shape dialogue_ratio_shape{"dialogueWords", "narrationWords", "ratio"};

}  // namespace

// An empty list has no words to visit, and the order given is kept, so any ranking or cutting must
// be done before.
void write_counted_words(Tape& tape, std::span<const core::stats::CountedWord> words) {
  tape.array_of(words, [](Tape& tape, const core::stats::CountedWord& word) {
    tape.object(counted_word_shape);
    tape.string(word.word);
    tape.count32(word.count);
  });
}

void write_overused_words(Tape& tape, std::span<const core::analysis::OverusedWord> words) {
  tape.array_of(words, [](Tape& tape, const core::analysis::OverusedWord& word) {
    tape.object(overused_word_shape);
    tape.string(word.word);
    tape.count32(word.count);
    tape.number(word.document_per_million);
    tape.number(word.baseline_per_million);
    tape.number(word.ratio);
  });
}

// `min` and `max` are whole lengths and go out as counts, whereas the three figures between can be
// fractional.
void write_length_stats(Tape& tape, const core::stats::LengthStats& stats) {
  tape.object(length_stats_shape);
  tape.count32(stats.count);
  tape.number(stats.mean);
  tape.number(stats.median);
  tape.number(stats.stdev);
  tape.count32(stats.min);
  tape.count32(stats.max);
}

// The five scores come first as plain numbers, then the two totals as counts.
void write_readability(Tape& tape, const core::stats::Readability& readability) {
  tape.object(readability_shape);
  tape.number(readability.flesch_reading_ease);
  tape.number(readability.flesch_kincaid_grade);
  tape.number(readability.gunning_fog);
  tape.number(readability.coleman_liau);
  tape.number(readability.automated_readability);
  tape.count32(readability.words);
  tape.count32(readability.sentences);
}

void write_dialogue_ratio(Tape& tape, const core::stats::DialogueRatio& ratio) {
  tape.object(dialogue_ratio_shape);
  tape.count32(ratio.dialogue_words);
  tape.count32(ratio.narration_words);
  tape.number(ratio.ratio);
}

}  // namespace quillmark::node
