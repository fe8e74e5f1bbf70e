#pragma once
// The promise-and-payoff ledger: reads a manuscript as a contract with its
// reader, follows every promise it makes to its payoff or its breach and tells
// the writer where the contract is at risk.
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "plotglass/structure/promise_records.hpp"
#include "plotglass/substrate/error.hpp"

namespace plotglass::structure::promise_payoff {

// The scene count sizes the investment curve; a count beyond any manuscript
// is refused rather than allocated.
inline constexpr std::size_t max_scene_count = 100000;

// The scene texts drive every scan of text; the scene count, which need not
// equal their number, drives every range of scenes. Fails only with an
// invalid-input error for a scene count above `max_scene_count`.
std::variant<PromisePayoffResult, substrate::error::Error> build_promise_payoff_ledger(
    std::span<const std::string> scene_texts, std::span<const std::size_t> word_counts, std::string_view genre,
    std::span<const Setup> setups, std::span<const IntroducedCharacter> characters, std::string_view template_name,
    std::size_t scene_count);

}  // namespace plotglass::structure::promise_payoff
