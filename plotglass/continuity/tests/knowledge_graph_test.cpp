/*
 * Checks the graph of who told whom what: of_characters makes a node for each listed name,
 * add_telling adds the tellings, and has_information_path then searches backwards from a
 * character. Names are looked up regardless of case, while the information text must match
 * exactly.
 */
#include "plotglass/continuity/knowledge_graph.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using plotglass::continuity::world_state::has_information_path;
using plotglass::continuity::world_state::KnowledgeGraph;

struct Told {
  const char* teller;
  const char* listener;
  std::size_t scene;
  const char* information;
};

// The scene is the last one whose tellings count, itself included.
struct PathCase {
  const char* label;
  std::vector<Told> tellings;
  const char* character;
  const char* information;
  std::size_t scene;
  bool expected;
};

TEST(HasInformationPath, FollowsTellingsBackwardsUpToTheScene) {
  // In the second case Bob tells Cy about the weather, not the key. Cy still has a path, because
  // the search goes on from Cy to his teller Bob, whom Ann told about the key in scene 1. An
  // unlisted character simply has no path.
  const std::vector<PathCase> cases = {
      {"told in this very scene", {{"ann", "bob", 2, "the key"}}, "Bob", "the key", 2, true},
      {"the teller was told it first", {{"ann", "bob", 1, "the key"}, {"bob", "cy", 2, "the weather"}}, "cy",
       "the key", 2, true},
      {"only telling comes later", {{"ann", "bob", 3, "the key"}}, "bob", "the key", 2, false},
      {"texts differ in case", {{"ann", "bob", 1, "The key"}}, "bob", "the key", 2, false},
      {"a newer telling of something else", {{"ann", "bob", 1, "the key"}, {"ann", "bob", 2, "the weather"}}, "bob",
       "the key", 2, true},
      {"a telling to someone else", {{"ann", "cy", 1, "the key"}}, "bob", "the key", 2, false},
      {"an unlisted character", {{"ann", "bob", 1, "the key"}}, "dee", "the key", 2, false},
  };
  for (const PathCase& test : cases) {
    KnowledgeGraph graph = KnowledgeGraph::of_characters({"Ann", "Bob", "Cy"});
    for (const Told& told : test.tellings) graph.add_telling(told.teller, told.listener, told.scene, told.information);
    EXPECT_EQ(has_information_path(graph, test.character, test.information, test.scene), test.expected) << test.label;
  }
}

TEST(KnowledgeGraph, LaterNameWinsTheIndexWhenTwoLowercaseAlike) {
  const KnowledgeGraph graph = KnowledgeGraph::of_characters({"Mary", "MARY", "Bob"});
  // Both spellings keep a node of their own; just the lower-case index entry is overwritten, so
  // "mary" leads to node 1.
  EXPECT_EQ(graph.graph.node_count(), 3u);
  EXPECT_EQ(graph.node_of.at("mary"), 1u);
  EXPECT_EQ(graph.graph.node(1), "MARY");
}

}  // namespace
