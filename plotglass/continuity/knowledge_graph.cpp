/*
 * Records tellings between characters as graph edges and searches them backwards from a listener.
 * The nodes and the name index are filled together first, since a telling can only join characters
 * that already have a node. The search lowers the character's name itself, while adding a telling
 * looks both names up as given.
 */
#include "plotglass/continuity/knowledge_graph.hpp"

#include <deque>
#include <utility>

#include "common/unicode/unicode.hpp"

namespace plotglass::continuity::world_state {

KnowledgeGraph KnowledgeGraph::of_characters(const std::vector<std::string>& characters) {
  KnowledgeGraph knowledge;
  // A repeated name still gets its own node, but the index moves to the newest: {"Ann", "ann"}
  // makes nodes 0 and 1, and "ann" leads to 1.
  for (const std::string& name : characters)
    knowledge.node_of.insert_or_assign(common::unicode::to_lower(name), knowledge.graph.add_node(name));
  return knowledge;
}

void KnowledgeGraph::add_telling(std::string_view teller, std::string_view listener, std::size_t scene,
                                 std::string information) {
  const auto from = node_of.find(std::string(teller));
  const auto to = node_of.find(std::string(listener));
  // An unlisted name drops the telling silently, and so does a capital letter in either name,
  // because the keys are lowercase.
  if (from == node_of.end() || to == node_of.end()) return;
  graph.add_edge(from->second, to->second, Telling{scene, std::move(information)});
}

bool has_information_path(const KnowledgeGraph& knowledge, std::string_view character, std::string_view information,
                          std::size_t scene) {
  const auto start = knowledge.node_of.find(common::unicode::to_lower(character));
  if (start == knowledge.node_of.end()) return false;
  const auto& graph = knowledge.graph;
  std::vector<bool> visited(graph.node_count(), false);
  std::deque<std::size_t> queue{start->second};
  // Nodes are marked when queued, not when taken out, so characters who told each other things
  // cannot keep the loop running.
  visited[start->second] = true;
  while (!queue.empty()) {
    const std::size_t node = queue.front();
    queue.pop_front();
    const auto& incoming = graph.incoming(node);
    // Newest telling first.
    for (auto edge_id = incoming.rbegin(); edge_id != incoming.rend(); ++edge_id) {
      const auto& edge = graph.edge(*edge_id);
      // A telling after the asked scene neither matches nor leads on to its teller.
      if (edge.value.scene > scene) continue;
      if (edge.value.information == information) return true;
      if (!visited[edge.from]) {
        visited[edge.from] = true;
        queue.push_back(edge.from);
      }
    }
  }
  return false;
}

}  // namespace plotglass::continuity::world_state
