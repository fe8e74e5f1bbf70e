#pragma once
// Who told whom what: one node per listed character, one edge per telling,
// and the backward search that asks whether a piece of information could have
// reached a character through tellings.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "plotglass/continuity/graph.hpp"

namespace plotglass::continuity::world_state {

struct Telling {
  std::size_t scene;
  std::string information;
};

struct KnowledgeGraph {
  // Node values are the names as listed.
  DirectedGraph<std::string, Telling> graph;
  // Lowercase name to node; of names equal once lowercased, the later wins.
  std::unordered_map<std::string, std::size_t> node_of;

  // One node per name, in list order, and the name index.
  static KnowledgeGraph of_characters(const std::vector<std::string>& characters);

  // An edge from teller to listener (lowercase names); nothing when either has
  // no node.
  void add_telling(std::string_view teller, std::string_view listener, std::size_t scene, std::string information);
};

// True when a telling of exactly `information`, dated at or before `scene`,
// reaches `character` directly or through tellers reachable backwards from it
// along tellings of those scenes.
bool has_information_path(const KnowledgeGraph& graph, std::string_view character, std::string_view information,
                          std::size_t scene);

}  // namespace plotglass::continuity::world_state
