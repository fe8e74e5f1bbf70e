/*
 * Checks how mentions of names are grouped into entities and how user corrections then reshape the
 * result. The tests climb from token splitting, through resolve, which joins surfaces by their
 * token sets and embeddings, to resolve_with_corrections, which takes the same mentions plus a
 * list of rejects and assigns. Small helpers build mentions and corrections, so each test shows
 * just surfaces and the canonicals, aliases, counts, ids and provenance they lead to.
 */
#include "plotglass/continuity/entity.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace entity = plotglass::continuity::entity;
using entity::EntityCorrection;
using entity::EntityType;
using entity::Mention;
using entity::Provenance;
using Strings = std::vector<std::string>;

// The empty embedding lets a mention join on its tokens alone, so tests built on this helper
// exercise the text rules without the centroid check.
std::vector<Mention> plain(const Strings& surfaces) {
  std::vector<Mention> mentions;
  for (const std::string& surface : surfaces) mentions.push_back({surface, {}});
  return mentions;
}

EntityCorrection assign(std::string surface, std::string canonical) {
  return {std::move(surface), entity::Assign{std::move(canonical)}};
}
EntityCorrection reject(std::string surface) { return {std::move(surface), entity::Reject{}}; }

// Keeps the order of the entities, so comparisons against this list also pin which entity comes
// first.
Strings canonicals(const std::vector<entity::Entity>& entities) {
  Strings out;
  for (const auto& e : entities) out.push_back(e.canonical);
  return out;
}

TEST(EntityTokens, SplitLowercaseDropTitlesAndExpandOnlyALeadingNickname) {
  struct Case {
    std::string surface;
    Strings content;
    Strings normalized;
  };
  // Apostrophes and hyphens split words, and a double space leaves no empty token. Titles are
  // dropped wherever they stand, so "Queen Lady" ends up with no tokens. The two lists differ
  // where a leading name has a common form: "Bob" becomes "robert", but in "Smith Bob" it comes
  // second and stays "bob".
  const std::vector<Case> cases = {
      {"Mr. Robert  Smith", {"robert", "smith"}, {"robert", "smith"}},
      {"The Captain's LOG-book 42", {"s", "log", "book", "42"}, {"s", "log", "book", "42"}},
      {"Bob", {"bob"}, {"robert"}},
      {"Smith Bob", {"smith", "bob"}, {"smith", "bob"}},
      {"Katherine", {"katherine"}, {"catherine"}},
      {"ÉMILE Zola", {"émile", "zola"}, {"émile", "zola"}},
      {"Queen Lady", {}, {}},
      {"", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(entity::content_tokens(c.surface), c.content) << c.surface;
    EXPECT_EQ(entity::normalized_tokens(c.surface), c.normalized) << c.surface;
  }
}

// Normalized, the surfaces are {robert, smith}, {robert} and {smith}, and both small sets nest in
// the large one. "Robert Smith" becomes canonical with two mentions; the other two have one each,
// so the longer "Mr. Smith" precedes "Bob" among the aliases.
TEST(EntityResolve, NestingSurfacesFormOneEntityChosenByCountThenLength) {
  const auto entities =
      entity::resolve(plain({"Robert Smith", "Bob", "Mr. Smith", "Robert Smith"}), EntityType::Character);
  ASSERT_EQ(entities.size(), 1u);
  const entity::Entity& e = entities[0];
  EXPECT_EQ(e.canonical, "Robert Smith");
  EXPECT_EQ(e.aliases, (Strings{"Mr. Smith", "Bob"}));
  EXPECT_EQ(e.mention_count, 4u);
  EXPECT_DOUBLE_EQ(e.confidence, 0.76);
  EXPECT_EQ(e.id, "ent-robert-smith");
  EXPECT_EQ(e.provenance, Provenance::AiDerived);
}

TEST(EntityResolve, JoiningFollowsTokenSetsAndEmptySetsStayApart) {
  EXPECT_EQ(canonicals(entity::resolve(plain({"Kate", "Katherine"}), EntityType::Other)), (Strings{"Katherine"}));
  // "Bob" is not expanded in second place, so {smith, bob} and {robert} share no token and neither
  // set nests in the other.
  EXPECT_EQ(canonicals(entity::resolve(plain({"Smith Bob", "Robert"}), EntityType::Other)),
            (Strings{"Smith Bob", "Robert"}));
  // A later surface joins the first cluster in creation order that nests.
  EXPECT_EQ(canonicals(entity::resolve(plain({"Anna", "Bea", "Anna Bea"}), EntityType::Other)),
            (Strings{"Anna Bea", "Bea"}));
  // "The" leaves no tokens, and an empty set would nest in every other one, so such mentions must
  // not join even when their surfaces are equal. The id still comes from the surface, which is why
  // three entities share "ent-the", while an empty surface falls back to "ent-untitled".
  const auto empty = entity::resolve(plain({"The", "The", "The", ""}), EntityType::Other);
  ASSERT_EQ(empty.size(), 4u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(empty[i].id, "ent-the");
  EXPECT_EQ(empty[3].id, "ent-untitled");
}

TEST(EntityResolve, EmbeddingsMustPointTheSameWayAsTheRunningCentroid) {
  const auto apart = entity::resolve({{"Anna", {1, 0}}, {"Anna", {0, 1}}}, EntityType::Character);
  ASSERT_EQ(apart.size(), 2u);
  // Ids derive from the canonical name, so two entities kept apart by their embeddings can carry
  // the same id; code that keys on the id must allow for that.
  EXPECT_EQ(apart[0].id, apart[1].id);
  // [1,0] and [1,1] join (cosine 0.707), moving the centroid to [1,0.5]: only
  // then does [0.3,1] (cosine 0.69 to it, 0.29 to [1,0]) join too.
  EXPECT_EQ(entity::resolve({{"Anna", {1, 0}}, {"Anna", {1, 1}}, {"Anna", {0.3, 1}}}, EntityType::Character).size(),
            1u);
  EXPECT_EQ(entity::resolve({{"Anna", {1, 0}}, {"Anna", {0.3, 1}}}, EntityType::Character).size(), 2u);
  // Another length never joins a centroid; a mention without one always may.
  EXPECT_EQ(entity::resolve({{"Anna", {1, 0}}, {"Anna", {1, 0, 0}}, {"Anna", {}}}, EntityType::Character).size(), 2u);
  // A zero vector has no direction and so no cosine, and even two equal ones stay apart.
  EXPECT_EQ(entity::resolve({{"Anna", {0, 0}}, {"Anna", {0, 0}}}, EntityType::Character).size(), 2u);
}

// The expected values fit 0.14 per mention plus 0.1 per alias. Five plain mentions give 0.7; the
// last case has five mentions under four surfaces, so three aliases, and reaches 0.7 + 0.3 = 1.0.
TEST(EntityResolve, ConfidenceGrowsWithAliasesAndMentionsUpToOne) {
  EXPECT_DOUBLE_EQ(entity::resolve(plain({"Anna"}), EntityType::Character)[0].confidence, 0.14);
  EXPECT_DOUBLE_EQ(
      entity::resolve(plain({"Anna", "Anna", "Anna", "Anna", "Anna"}), EntityType::Character)[0].confidence, 0.7);
  EXPECT_DOUBLE_EQ(
      entity::resolve(plain({"Anna", "Anna Lee", "Miss Anna Lee", "Anna Lee Ray", "Anna"}), EntityType::Character)[0]
          .confidence,
      1.0);
}

TEST(EntityCorrections, RejectAndAssignReshapeTheEntities) {
  const auto mentions = plain({"Robert Smith", "Bob", "Mr. Smith", "Robert Smith"});
  // Rejecting "Mr. Smith" takes away one of the four mentions. "Bobby" occurs in no mention, yet
  // its assign adds it as an alias and counts as one, so the total returns to 4 and the confidence
  // to 0.56 + 0.2 = 0.76.
  const auto corrected = entity::resolve_with_corrections(mentions, EntityType::Character,
                                                          {reject("Mr. Smith"), assign("Bobby", "Robert Smith")});
  ASSERT_EQ(corrected.size(), 1u);
  EXPECT_EQ(corrected[0].canonical, "Robert Smith");
  EXPECT_EQ(corrected[0].aliases, (Strings{"Bob", "Bobby"}));
  EXPECT_EQ(corrected[0].mention_count, 4u);
  EXPECT_DOUBLE_EQ(corrected[0].confidence, 0.76);
  EXPECT_EQ(corrected[0].provenance, Provenance::UserEdited);

  // Surfaces and canonicals match byte for byte.
  const auto untouched =
      entity::resolve_with_corrections(mentions, EntityType::Character, {reject("bob"), assign("Bob", "robert smith")});
  // The reject of "bob" hits nothing because the surface is "Bob". The assign does find "Bob", but
  // its target differs in case from "Robert Smith", so a second entity arises and the first keeps
  // its AI provenance.
  EXPECT_EQ(canonicals(untouched), (Strings{"Robert Smith", "robert smith"}));
  EXPECT_EQ(untouched[0].aliases, (Strings{"Mr. Smith"}));
  EXPECT_EQ(untouched[0].provenance, Provenance::AiDerived);
}

TEST(EntityCorrections, AssigningACanonicalElsewhereMovesOnlyThatSurface) {
  const auto entities = entity::resolve_with_corrections(plain({"Robert Smith", "Bob"}), EntityType::Character,
                                                         {assign("Robert Smith", "Smith")});
  // Although "Robert Smith" was the canonical of the joined entity, "Bob" does not follow it to
  // "Smith" but stays behind as an entity of its own, with one mention and untouched provenance.
  ASSERT_EQ(entities.size(), 2u);
  EXPECT_EQ(entities[0].canonical, "Smith");
  EXPECT_EQ(entities[0].aliases, (Strings{"Robert Smith"}));
  EXPECT_EQ(entities[0].mention_count, 1u);
  EXPECT_DOUBLE_EQ(entities[0].confidence, 0.24);
  EXPECT_EQ(entities[0].id, "ent-smith");
  EXPECT_EQ(entities[0].provenance, Provenance::UserEdited);
  EXPECT_EQ(entities[1].canonical, "Bob");
  EXPECT_DOUBLE_EQ(entities[1].confidence, 0.14);
  EXPECT_EQ(entities[1].provenance, Provenance::AiDerived);
}

TEST(EntityCorrections, AnyCorrectionMergesEqualCanonicals) {
  // The reject names a surface that does not occur, yet its mere presence runs the correction
  // pass, which groups by canonical and so merges the two entities. With an empty list they stay
  // separate, as resolve leaves them.
  const auto entities = entity::resolve_with_corrections(plain({"The", "The"}), EntityType::Other, {reject("Nobody")});
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_EQ(entities[0].mention_count, 2u);
  EXPECT_DOUBLE_EQ(entities[0].confidence, 0.28);
  EXPECT_EQ(canonicals(entity::resolve_with_corrections(plain({"The", "The"}), EntityType::Other, {})),
            (Strings{"The", "The"}));
}

TEST(EntityCorrections, TheLastCorrectionOfASurfaceWinsInBothPasses) {
  // A later reject drops X and adds nothing back.
  const auto dropped = entity::resolve_with_corrections(plain({"Xavier", "Anna"}), EntityType::Character,
                                                        {assign("Xavier", "Yves"), reject("Xavier")});
  EXPECT_EQ(canonicals(dropped), (Strings{"Anna"}));
  // Of two assigns for an unmentioned surface, the later one places it.
  const auto placed =
      entity::resolve_with_corrections({}, EntityType::Character, {assign("Bob", "Robert"), assign("Bob", "Rob")});
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].canonical, "Rob");
  EXPECT_EQ(placed[0].aliases, (Strings{"Bob"}));
  // A reject then an assign: the assign counts.
  const auto moved = entity::resolve_with_corrections(plain({"Xavier"}), EntityType::Character,
                                                      {reject("Xavier"), assign("Xavier", "Yves")});
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(moved[0].canonical, "Yves");
  EXPECT_EQ(moved[0].aliases, (Strings{"Xavier"}));
}

TEST(EntityTypeText, OnlyTheFourLowercaseNames) {
  EXPECT_EQ(entity::parse_entity_type("setting"), EntityType::Setting);
  EXPECT_EQ(entity::parse_entity_type("Character"), std::nullopt);
  EXPECT_EQ(entity::unknown_kind_message("Character"), "unknown entity kind: Character");
}

}  // namespace
