/*
 * Writes lists of voice and dialogue records onto a tape as arrays of objects. Each function keeps
 * its keys in one shape, then opens an object of that shape for each record and writes the values
 * alone. Nothing but position ties a value to its key, so the writes in a lambda must follow the
 * order of the shape's keys, one write per key.
 */
#include "plotglass/bindings/voice_pair_lists.hpp"

namespace plotglass::bindings {

namespace dialogue_realism = plotglass::craft::dialogue_realism;
using common::napi::Shape;
using common::napi::Tape;

// The shape is a function-local static: it is built on the first call and reused by later ones, so
// its keys must not depend on the arguments.
void write_voice_similarities(Tape& tape, const std::vector<plotglass::craft::voice::VoiceSimilarity>& pairs) {
  static const Shape shape{"charA", "charB", "mostSimilarDimension", "similarity", "suggestion"};
  tape.array_of(pairs, [](Tape& tape, const plotglass::craft::voice::VoiceSimilarity& pair) {
    tape.object(shape);
    tape.string(pair.char_a);
    tape.string(pair.char_b);
    tape.string(pair.most_similar_dimension);
    // This is the fourth write after tape.object, so it lands under the fourth key, "similarity".
    // Moving it above the dimension would put a number under "mostSimilarDimension".
    tape.number(pair.similarity);
    tape.string(pair.suggestion);
  });
}

void write_same_sounding_pairs(Tape& tape, const std::vector<plotglass::craft::dialogue::SameSoundingPair>& pairs) {
  static const Shape shape{"characterA", "characterB", "similarity"};
  tape.array_of(pairs, [](Tape& tape, const plotglass::craft::dialogue::SameSoundingPair& pair) {
    tape.object(shape);
    tape.string(pair.character_a);
    tape.string(pair.character_b);
    tape.number(pair.similarity);
  });
}

// The keys are those of write_same_sounding_pairs, but the record is a different type from another
// module, so a change to one result's form does not reach the other.
void write_voice_pairs(Tape& tape, const std::vector<dialogue_realism::VoicePair>& pairs) {
  static const Shape shape{"characterA", "characterB", "similarity"};
  tape.array_of(pairs, [](Tape& tape, const dialogue_realism::VoicePair& pair) {
    tape.object(shape);
    tape.string(pair.character_a);
    tape.string(pair.character_b);
    tape.number(pair.similarity);
  });
}

void write_dialogue_issues(Tape& tape, const std::vector<dialogue_realism::DialogueIssue>& issues) {
  static const Shape shape{"characters", "description", "issueType", "scene", "severity"};
  tape.array_of(issues, [](Tape& tape, const dialogue_realism::DialogueIssue& issue) {
    tape.object(shape);
    // A whole list of strings fills a single key, so it counts as one write against the shape,
    // however many characters the issue names.
    tape.strings(issue.characters);
    tape.string(issue.description);
    tape.string(issue.issue_type);
    tape.unsigned_integer(issue.scene);
    tape.number(issue.severity);
  });
}

void write_power_dynamics(Tape& tape, const std::vector<dialogue_realism::PowerDynamic>& dynamics) {
  static const Shape shape{"characterA", "characterB", "dominant", "indicators"};
  tape.array_of(dynamics, [](Tape& tape, const dialogue_realism::PowerDynamic& dynamic) {
    tape.object(shape);
    tape.string(dynamic.character_a);
    tape.string(dynamic.character_b);
    tape.string(dynamic.dominant);
    tape.strings(dynamic.indicators);
  });
}

}  // namespace plotglass::bindings
