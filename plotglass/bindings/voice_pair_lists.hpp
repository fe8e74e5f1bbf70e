#pragma once
// The lists that hold every pair of characters (up to a million entries)
// written straight onto the tape, without the JSON-like value in between,
// which would hold the whole list a second time. Keys in byte order, as the
// JSON-like value has them.
#include <vector>

#include "common/napi/tape.hpp"
#include "plotglass/craft/dialogue_patterns.hpp"
#include "plotglass/craft/dialogue_realism.hpp"
#include "plotglass/craft/voice_comparison.hpp"

namespace plotglass::bindings {

void write_voice_similarities(common::napi::Tape& tape, const std::vector<plotglass::craft::voice::VoiceSimilarity>& pairs);
void write_same_sounding_pairs(common::napi::Tape& tape, const std::vector<plotglass::craft::dialogue::SameSoundingPair>& pairs);
void write_voice_pairs(common::napi::Tape& tape, const std::vector<plotglass::craft::dialogue_realism::VoicePair>& pairs);
void write_dialogue_issues(common::napi::Tape& tape, const std::vector<plotglass::craft::dialogue_realism::DialogueIssue>& issues);
void write_power_dynamics(common::napi::Tape& tape,
                          const std::vector<plotglass::craft::dialogue_realism::PowerDynamic>& dynamics);

}  // namespace plotglass::bindings
