#pragma once
// The ledger's verdict on its promises: which are broken, how healthy the
// contract is overall and act by act, the notes for the writer and the
// reader's trust in one sentence.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "plotglass/structure/promise_records.hpp"

namespace plotglass::structure::promise_payoff {

// An important promise still outstanding this late is broken.
void mark_breaches(std::span<NarrativePromise> promises, std::size_t scene_count);

struct ContractHealth {
  std::size_t kept_count = 0;
  std::size_t broken_count = 0;
  double fulfillment_ratio = 1.0;
  double weighted_health = 1.0;
};

ContractHealth contract_health(std::span<const NarrativePromise> promises);

// Acts 1, 2 and 3 split at the first and third quarters; empty without scenes.
std::vector<ActLedger> act_breakdown(std::span<const NarrativePromise> promises, std::size_t scene_count);

// Promises kept waiting too long, broken promises, then masterful cascades.
std::vector<ContractNote> contract_notes(std::span<const NarrativePromise> promises,
                                         std::span<const CascadePayoff> cascades, std::string_view genre,
                                         std::size_t patience, std::size_t scene_count);

std::string reader_trust_assessment(const ContractHealth& health);

}  // namespace plotglass::structure::promise_payoff
