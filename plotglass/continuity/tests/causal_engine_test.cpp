/*
 * Exercises causal analysis from marker rules for a single pair of sentences up to whole stories.
 * The story tests pass scenes as strings together with a character list, and sentences become
 * events numbered from 0 across the scenes. They then check the links between events and the
 * figures derived from those links: coherence, chain length, counterfactuals, plot holes and
 * insights. Link lists are compared whole, so an extra, missing or reordered link fails.
 */
#include "plotglass/continuity/causal_engine.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

using namespace plotglass::continuity::causal_engine;
using Texts = std::vector<std::string_view>;
// (cause, effect, strength, type)
using Link = std::tuple<std::size_t, std::size_t, double, CausalLinkType>;

// Flattens links into tuples, which compare and print without operators on the link type itself.
std::vector<Link> links_of(const CausalAnalysisResult& result) {
  std::vector<Link> links;
  for (const CausalLink& link : result.links) links.emplace_back(link.cause, link.effect, link.strength, link.link_type);
  return links;
}

TEST(CausalEngine, ClassifiesLinksByTheFirstMarkerRuleThatHolds) {
  struct Case {
    std::string_view cause;
    std::string_view effect;
    CausalLinkType type;
    double strength;
  };
  // The last two rows share a type and differ only in strength, 0.5 against 0.6, so both values
  // are needed to tell a marker in the cause from no marker at all.
  const Case cases[] = {
      {"she ran.", "she gasped the moment without which nothing held.", CausalLinkType::Necessary, 0.9},
      {"she ran.", "at last the door gave way.", CausalLinkType::Triggering, 0.7},
      {"she ran.", "just then a cart passed.", CausalLinkType::Coincidental, 0.3},
      {"the key allowed entry.", "she went in.", CausalLinkType::Enabling, 0.5},
      {"she ran.", "the requirements were met.", CausalLinkType::Enabling, 0.6},  // whole words only
  };
  for (const Case& c : cases) {
    // The effect sentence is printed on failure because the loop reports the same line for all
    // rows.
    EXPECT_EQ(classify_link(markers_in(c.cause), markers_in(c.effect)), std::pair(c.type, c.strength)) << c.effect;
  }
}

TEST(CausalEngine, TypesEventsByTheFirstListAndNamesTheEarliestCharacter) {
  // The first and third sentences both mention a storm, but the first also has a decision, and
  // that type wins.
  const CausalAnalysisResult result = analyze_causality(
      {"She decided because of the storm. Anna met Bob at dawn. The storm broke over the hills."},
      {"Bob", "Ann", "Anna"});
  ASSERT_EQ(result.events.size(), 3u);
  EXPECT_EQ(result.events[0].event_type, CausalEventType::Decision);
  // "She" names nobody on the list, so the event has no agent.
  EXPECT_EQ(result.events[0].agent, std::nullopt);
  EXPECT_EQ(result.events[1].agent, "Ann");  // "ann" starts "anna", as early as "Anna" and listed first
  EXPECT_EQ(result.events[2].event_type, CausalEventType::External);
}

TEST(CausalEngine, AnEmptyNameIsEveryonesAgentAndLinksEveryEventToTheFirst) {
  const CausalAnalysisResult result =
      analyze_causality({"Old lamps burned low. A dog barked twice. Rain fell on roofs."}, {"Rain", ""});
  // This agent is present and empty, which differs from the nullopt of an event without an agent.
  EXPECT_EQ(result.events[0].agent, "");
  EXPECT_EQ(result.events[2].agent, "Rain");  // as early as the empty name, and listed first
  // Event 2 links back to event 0 although its own agent is "Rain", because the empty name occurs
  // in both sentences.
  EXPECT_EQ(links_of(result), (std::vector<Link>{{0, 1, 0.6, CausalLinkType::Enabling},
                                                 {0, 2, 0.6, CausalLinkType::Enabling}}));
}

TEST(CausalEngine, AConsequenceGoesBackToItsAgentsActionInAnEarlierScene) {
  const CausalAnalysisResult result = analyze_causality(
      {"Mira opened the heavy door. The wind howled across empty fields.", "Mira wept because nothing was left."},
      {"Mira"});
  // The first scene supplies events 0 and 1, so the second scene's sentence is event 2. The link
  // passes over the wind, which does not mention Mira, and lands on her opening the door.
  EXPECT_EQ(links_of(result), (std::vector<Link>{{0, 2, 0.5, CausalLinkType::Enabling}}));
  EXPECT_TRUE(result.plot_holes.empty());
}

TEST(CausalEngine, LooksBackForTheEarliestEventSharingTwoContentWords) {
  // "silver," keeps its comma, so the last sentence shares only "lamps" with each.
  const CausalAnalysisResult result = analyze_causality(
      {"Old silver lamps burned. Nobody cared at all. Those silver lamps burned again. Fresh silver, lamps dimmed."},
      {});
  // Event 2 shares "silver" and "lamps" with event 0 and skips event 1, which shares neither. One
  // shared word is too few to link event 3.
  EXPECT_EQ(links_of(result), (std::vector<Link>{{0, 2, 0.6, CausalLinkType::Enabling}}));
}

TEST(CausalEngine, CoherenceCountsCausedEventsOfTheFirstSceneToo) {
  const CausalAnalysisResult result = analyze_causality(
      {"Tom kicked the old can. Sara laughed at the sight. Tom cried out in pain.", "A gull circled far above."},
      {});
  EXPECT_EQ(links_of(result), (std::vector<Link>{{0, 1, 0.6, CausalLinkType::Enabling},
                                                 {1, 2, 0.6, CausalLinkType::Enabling}}));
  // Two caused events, both in the first scene, already give 2.0, so callers must not take
  // coherence to lie between 0 and 1.
  EXPECT_EQ(result.plot_coherence, 2.0);
  // The length counts events, not links: 0 to 1 to 2 is 3.
  EXPECT_EQ(result.longest_chain, 3u);
  // Events 0 and 1 have consequences and get an entry; event 2 ends the chain and event 3 stands
  // apart.
  ASSERT_EQ(result.counterfactuals.size(), 2u);
  EXPECT_EQ(result.counterfactuals[0].removed_event, 0u);
  // Without event 0, events 1 and 2 fall away, two of the four events.
  EXPECT_EQ(result.counterfactuals[0].plot_necessity, 0.5);
}

TEST(CausalEngine, ALongChainListsFiveConsequencesAndFlagsItsCoincidence) {
  const CausalAnalysisResult result = analyze_causality(
      {"Ann opened the box. Just then Bob gasped in surprise. Cy laughed very loudly. Dee screamed at them all. "
       "Eve cried for an hour. Fay trembled in the cold. Gil froze on the spot."},
      {});
  EXPECT_EQ(result.longest_chain, 7u);
  // Six of the seven events lead to something; Gil's is the last and gets no entry.
  ASSERT_EQ(result.counterfactuals.size(), 6u);
  EXPECT_EQ(result.counterfactuals[0].question, "What if \"Ann opened the box.\" hadn't happened?");
  // Six events follow from the first, but the list stops at five. The insight checked below still
  // reports the full 6.
  EXPECT_EQ(result.counterfactuals[0].consequences.size(), 5u);
  ASSERT_EQ(result.plot_holes.size(), 1u);
  EXPECT_EQ(result.plot_holes[0].problem, "Important event relies on coincidence");
  // Five events follow Bob's gasp along the chain, yet the text says 1: this number covers direct
  // effects, unlike the insight's count.
  EXPECT_EQ(result.plot_holes[0].causal_gap,
            "\"Just then Bob gasped in surprise.\" depends on coincidence but drives 1 downstream events");
  EXPECT_EQ(result.structural_insights[2],
            "Removing \"Ann opened the box.\" from the story would eliminate 6 downstream consequences. This is a "
            "load-bearing event; protect it in revision.");
}

TEST(CausalEngine, AgencyTiesGoToTheCharacterListedFirst) {
  // Ann decides first in the story, but Bob is first in the list. Each has one decision that leads
  // to a later event, so a tie broken by story order would name Ann.
  const CausalAnalysisResult result = analyze_causality(
      {"Ann decided to run away. Bob gasped in shock. Bob chose to follow her. Ann laughed in relief."},
      {"Bob", "Ann"});
  ASSERT_EQ(result.structural_insights.size(), 3u);
  EXPECT_EQ(result.structural_insights[2],
            "Bob's arc has 1 decision points that cause later events. This creates strong character agency.");
}

}  // namespace
