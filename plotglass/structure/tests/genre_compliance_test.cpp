/*
 * Feeds check_genre_compliance a genre label with a set of story observations and reads the
 * checklist that comes back. Facts supplies neutral defaults, so a test names just the
 * observations it is about, and check spreads them over the long parameter list. Results are read
 * through names, for whole checklists in order, or status_of, for one convention. The tests go
 * from label lookup to the score rule, then to rules that read a flag, shape or word count, and
 * end with secondary genres.
 */
#include "plotglass/structure/genre_compliance.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace plotglass::structure::genre_compliance;
using Strings = std::vector<std::string>;

// Designated initialisers such as {.word_count = 500000, .shape = "rising"} must follow the
// declaration order, and the blend test fills the fields by position. Moving a field can stop
// those calls from compiling.
struct Facts {
  bool happy_ending = false;
  bool solution_revealed = false;
  bool ticking_clock = false;
  bool protagonist_survives = false;
  bool character_growth = false;
  bool worldbuilding = false;
  std::uint32_t word_count = 80000;
  // 0.5 sits between the score limits 0.4 and 0.7, so a convention judged by the default rule
  // comes out PartiallyMet unless a test sets another score.
  double score = 0.5;
  std::string shape = "flat";
};

GenreComplianceResult check(std::string_view label, const Facts& f) {
  return check_genre_compliance(label, f.happy_ending, f.solution_revealed, f.ticking_clock, f.protagonist_survives,
                                f.character_growth, f.worldbuilding, f.word_count, f.score, f.shape);
}

// The status of the named convention; fails the test when it is not there.
ConventionStatus status_of(const GenreComplianceResult& result, std::string_view name) {
  for (const GenreConvention& convention : result.conventions)
    if (convention.name == name) return convention.status;
  // ADD_FAILURE records the failure without leaving the function, which an ASSERT macro could not
  // do here because it needs a void return type.
  ADD_FAILURE() << "no convention " << name;
  return ConventionStatus::NotMet;
}

Strings names(const GenreComplianceResult& result) {
  Strings out;
  for (const GenreConvention& convention : result.conventions) out.push_back(convention.name);
  return out;
}

TEST(GenreCompliance, TheLabelSelectsTheChecklist) {
  const Strings thriller = {"Ticking Clock", "High Stakes",         "Protagonist in Danger",   "Fast Pacing",
                            "Plot Twists",   "Antagonist Presence", "Climactic Confrontation", "Protagonist Survives"};
  EXPECT_EQ(names(check("THRILLER", {})), thriller);
  EXPECT_EQ(check("THRILLER", {}).genre, "THRILLER");
  const Strings literary = {"Prose Quality",         "Character Interiority", "Thematic Depth", "Ambiguity Tolerance",
                            "Voice Distinctiveness", "Subtext-Rich Dialogue", "Resonant Ending"};
  // An unmatched label falls back to the literary checklist. The leading space in " thriller" is
  // enough to miss, since the label is lowercased but not trimmed.
  for (const char* label : {" thriller", "general", "crime", "scifi", "", "literary"})
    EXPECT_EQ(names(check(label, {})), literary) << label;
  EXPECT_EQ(check("Women's Fiction", {}).conventions.size(), 6u);
  EXPECT_EQ(check("middle-grade", {}).conventions.size(), 7u);
  EXPECT_EQ(check("Sci-Fi", {}).conventions.front().name, "Speculative Premise");
}

TEST(GenreCompliance, TheDefaultRuleGoesByTheScore) {
  // Both limits are exclusive: 0.71 is Met while 0.7 is not, and 0.41 is PartiallyMet while 0.4 is
  // not. NaN fails each comparison and so drops through to NotMet.
  const std::vector<std::pair<double, ConventionStatus>> cases = {{0.71, ConventionStatus::Met},
                                                                  {0.7, ConventionStatus::PartiallyMet},
                                                                  {0.41, ConventionStatus::PartiallyMet},
                                                                  {0.4, ConventionStatus::NotMet},
                                                                  {NAN, ConventionStatus::NotMet}};
  for (const auto& [score, status] : cases)
    EXPECT_EQ(status_of(check("upmarket", {.score = score}), "Literary Prose"), status) << score;

  // Only the labels "literary" and "literary fiction" judge prose and interiority by their own thresholds.
  const GenreComplianceResult general = check("general", {.score = 0.3});
  EXPECT_EQ(general.absent_count, 7u);
  const GenreComplianceResult literary = check("Literary Fiction", {.score = 0.3});
  EXPECT_EQ(status_of(literary, "Prose Quality"), ConventionStatus::PartiallyMet);
  EXPECT_EQ(status_of(literary, "Character Interiority"), ConventionStatus::PartiallyMet);
  EXPECT_EQ(literary.absent_count, 5u);
  EXPECT_EQ(status_of(check("literary", {.score = 0.65}), "Character Interiority"), ConventionStatus::Met);
  // NaN fails the comparison for Met here too, but this rule then gives PartiallyMet where the
  // default rule gives NotMet.
  EXPECT_EQ(status_of(check("literary", {.score = NAN}), "Prose Quality"), ConventionStatus::PartiallyMet);
}

TEST(GenreCompliance, SpecialRulesReadTheirObservations) {
  EXPECT_EQ(status_of(check("thriller", {.score = 0.6}), "High Stakes"), ConventionStatus::PartiallyMet);
  EXPECT_EQ(status_of(check("thriller", {.score = 0.61}), "High Stakes"), ConventionStatus::Met);
  // A rising shape is enough for a thriller; 500000 words do not count against it, unlike in the
  // young adult rule below.
  EXPECT_EQ(status_of(check("thriller", {.word_count = 500000, .shape = "rising"}), "Fast Pacing"),
            ConventionStatus::Met);
  EXPECT_EQ(status_of(check("thriller", {.shape = "chaotic"}), "Fast Pacing"), ConventionStatus::PartiallyMet);
  // The shape is compared with its case. NotMet also shows that the score is not consulted, since
  // the default 0.5 would give PartiallyMet.
  EXPECT_EQ(status_of(check("thriller", {.shape = "Rising"}), "Fast Pacing"), ConventionStatus::NotMet);
  EXPECT_EQ(status_of(check("thriller", {.protagonist_survives = true}), "Protagonist Survives"),
            ConventionStatus::Met);
  EXPECT_EQ(status_of(check("mystery", {.shape = "chaotic"}), "Rising Suspicion"), ConventionStatus::PartiallyMet);
  EXPECT_EQ(status_of(check("mystery", {.solution_revealed = true}), "Solution Revealed"), ConventionStatus::Met);
  EXPECT_EQ(status_of(check("romance", {}), "HEA/HFN"), ConventionStatus::NotMet);
  // The score alone would give Met at 0.9, yet without the growth flag the romance rule stops at
  // PartiallyMet.
  EXPECT_EQ(status_of(check("romance", {.score = 0.9}), "Character Growth"), ConventionStatus::PartiallyMet);
  EXPECT_EQ(status_of(check("fantasy", {.character_growth = true}), "Character Growth"), ConventionStatus::Met);
  EXPECT_EQ(status_of(check("fantasy", {.score = 0.9}), "Worldbuilding"), ConventionStatus::NotMet);
  EXPECT_EQ(status_of(check("science fiction", {.worldbuilding = true}), "Worldbuilding"), ConventionStatus::Met);
  EXPECT_EQ(status_of(check("womens fiction", {}), "Personal Transformation"), ConventionStatus::PartiallyMet);
  EXPECT_EQ(status_of(check("middle grade", {.protagonist_survives = true}), "Hopeful Resolution"),
            ConventionStatus::Met);
  EXPECT_EQ(status_of(check("middle grade", {.score = 0.9}), "Hopeful Resolution"), ConventionStatus::NotMet);
  // The rules belong to their checklist: another checklist's convention of the same name goes by the score.
  EXPECT_EQ(status_of(check("romance", {.score = 0.9}), "Emotional Satisfaction"), ConventionStatus::Met);
}

TEST(GenreCompliance, YoungAdultFastPacingBoundaries) {
  // Length and shape work together: rising is Met below 90000 words, and below 100000 words the
  // remaining cases are PartiallyMet. From 100000 on, even a rising shape is NotMet.
  const std::vector<std::tuple<std::uint32_t, std::string, ConventionStatus>> cases = {
      {89999, "rising", ConventionStatus::Met},        {90000, "rising", ConventionStatus::PartiallyMet},
      {89999, "flat", ConventionStatus::PartiallyMet}, {99999, "chaotic", ConventionStatus::PartiallyMet},
      {100000, "rising", ConventionStatus::NotMet},    {100000, "flat", ConventionStatus::NotMet}};
  for (const auto& [words, shape, status] : cases)
    EXPECT_EQ(status_of(check("young adult", {.word_count = words, .shape = shape}), "Fast Pacing"), status)
        << words << " " << shape;
}

TEST(GenreCompliance, SecondaryGenresAndBlends) {
  const Facts everything{true, true, true, true, true, true, 80000, 0.5, "rising"};
  const GenreComplianceResult horror = check("horror", everything);
  EXPECT_EQ(horror.secondary_genres, (Strings{"romance", "thriller", "mystery"}));
  EXPECT_TRUE(horror.is_genre_blend);
  EXPECT_EQ(status_of(horror, "Threat Escalation"), ConventionStatus::Met);
  // At score 0.5 the other horror conventions are PartiallyMet, which neither count includes, so
  // present and absent do not add up to the size of the checklist.
  EXPECT_EQ(horror.present_count, 1u);
  EXPECT_EQ(horror.absent_count, 0u);
  EXPECT_EQ(horror.strengths, (Strings{"Present: Threat Escalation"}));
  EXPECT_EQ(horror.conventions[1].evidence, "Threat Escalation: Present");
  EXPECT_EQ(horror.conventions[0].evidence, "Dread Building: Partially present");

  const GenreComplianceResult mystery_only = check("horror", {.solution_revealed = true});
  EXPECT_EQ(mystery_only.secondary_genres, (Strings{"mystery"}));
  EXPECT_FALSE(mystery_only.is_genre_blend);

  // A genre is not its own secondary genre, but "literary fiction" still gains "literary".
  EXPECT_EQ(check("Romance", {.happy_ending = true, .character_growth = true}).secondary_genres, Strings{});
  // The label is compared whole with the secondary genre's name: "literary" equals it and is
  // dropped, "literary fiction" differs and keeps it.
  EXPECT_EQ(check("literary", {.score = 0.9}).secondary_genres, Strings{});
  EXPECT_EQ(check("literary fiction", {.score = 0.9}).secondary_genres, (Strings{"literary"}));
  EXPECT_FALSE(check("general", {.score = 0.9}).is_genre_blend);
}

}  // namespace
