#pragma once
// The records of the promise-and-payoff ledger: what the host passes in, one
// promise the manuscript makes to its reader, and everything the ledger finds
// about those promises.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace plotglass::structure::promise_payoff {

// A setup the host names, with whether the manuscript already pays it off.
struct Setup {
  std::string text;
  std::size_t scene = 0;
  bool paid_off = false;
};

// A character and the scene in which the reader first meets them.
struct IntroducedCharacter {
  std::string name;
  std::size_t scene = 0;
};

// Where a promise comes from and what it is about. Kinds without data carry no
// strings, the others one or two (a relationship or a goal names two).
struct PromiseType {
  enum class Kind {
    OpeningHook,
    GenreContract,
    CharacterIntroduction,
    ChekhovsGun,
    Foreshadowing,
    RelationshipSetup,
    ThematicQuestion,
    StructuralBeat,
    ExplicitQuestion,
    TimedThreat,
    RecurringMotif,
    CharacterGoal,
  };
  Kind kind = Kind::OpeningHook;
  std::vector<std::string> data;
};

// Where a promise stands. `amount` is the quality of a fulfilled promise, the
// completeness of a partial one, the satisfaction of a subverted one or the
// excess of an overpaid one; `new_deadline` belongs to a deferred one.
struct PayoffStatus {
  enum class Kind { Outstanding, Fulfilled, PartiallyFulfilled, Broken, Subverted, Overpaid, Deferred };
  Kind kind = Kind::Outstanding;
  double amount = 0.0;
  std::optional<std::size_t> new_deadline;

  bool is(Kind other) const { return kind == other; }
  // Still waiting for its payoff.
  bool is_open() const { return kind == Kind::Outstanding || kind == Kind::Deferred; }
  // Paid off in some form the reader accepts.
  bool is_kept() const {
    return kind == Kind::Fulfilled || kind == Kind::PartiallyFulfilled || kind == Kind::Subverted;
  }
};

struct NarrativePromise {
  std::size_t id = 0;
  std::string description;
  std::size_t scene = 0;
  PromiseType promise_type;
  double explicitness = 0.0;
  PayoffStatus status;
  std::optional<std::size_t> payoff_scene;
  std::optional<double> payoff_quality;
  double investment = 0.0;
  double urgency = 0.0;
  std::optional<std::size_t> parent;
  std::vector<std::size_t> children;
  double weight = 0.0;
};

// A climactic moment that no earlier setup pays off in its scene.
struct UnearnedPayoff {
  std::string description;
  std::size_t scene = 0;
  double magnitude = 0.0;
  std::string reason;
};

// A scene that pays off two or more promises at once.
struct CascadePayoff {
  std::size_t scene = 0;
  std::vector<std::size_t> promises_resolved;
  double elegance = 0.0;
};

// How long a paid-off promise kept the reader waiting.
struct GratificationDelay {
  std::size_t promise_id = 0;
  std::size_t delay_scenes = 0;
  std::size_t delay_words = 0;
  bool within_genre_norm = false;
  double tension_maintained = 0.0;
};

struct ActLedger {
  std::uint32_t act = 0;
  std::size_t promises_made = 0;
  std::size_t promises_fulfilled = 0;
  std::int32_t net_balance = 0;
  double outstanding_weight = 0.0;
};

// Advice to the writer on one promise.
struct ContractNote {
  std::size_t promise_id = 0;
  std::string note_type;
  std::string description;
  double urgency = 0.0;
  std::optional<std::string> suggestion;
};

struct OverpaidMoment {
  std::size_t scene = 0;
  double excess = 0.0;
};

struct PromisePayoffResult {
  std::vector<NarrativePromise> promises;
  std::vector<UnearnedPayoff> unearned_payoffs;
  std::vector<CascadePayoff> cascade_payoffs;
  double fulfillment_ratio = 0.0;
  std::size_t broken_count = 0;
  std::size_t unearned_count = 0;
  double weighted_health = 0.0;
  std::vector<ActLedger> act_breakdown;
  std::vector<double> investment_curve;
  std::size_t max_nesting_depth = 0;
  std::vector<GratificationDelay> gratification_delays;
  std::vector<OverpaidMoment> overpaid_moments;
  std::vector<ContractNote> contract_notes;
  std::string reader_trust_assessment;
};

}  // namespace plotglass::structure::promise_payoff
