#pragma once
// A small directed graph: nodes and edges carry values of the caller's types,
// nodes and edges are numbered in the order they were added, and the outgoing
// and incoming edges of every node are kept in that order. Enough for the
// causal and world-state analyses; searches over it are the callers' own.
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace plotglass::continuity {

template <typename NodeValue, typename EdgeValue>
class DirectedGraph {
 public:
  using NodeId = std::size_t;
  using EdgeId = std::size_t;

  struct Edge {
    NodeId from;
    NodeId to;
    EdgeValue value;
  };

  NodeId add_node(NodeValue value) {
    nodes_.push_back(Node{std::move(value), {}, {}});
    return nodes_.size() - 1;
  }

  EdgeId add_edge(NodeId from, NodeId to, EdgeValue value) {
    edges_.push_back(Edge{from, to, std::move(value)});
    const EdgeId id = edges_.size() - 1;
    nodes_[from].outgoing.push_back(id);
    nodes_[to].incoming.push_back(id);
    return id;
  }

  std::size_t node_count() const { return nodes_.size(); }
  std::size_t edge_count() const { return edges_.size(); }
  const NodeValue& node(NodeId id) const { return nodes_[id].value; }
  const Edge& edge(EdgeId id) const { return edges_[id]; }

  // Edge ids in the order the edges were added.
  const std::vector<EdgeId>& outgoing(NodeId id) const { return nodes_[id].outgoing; }
  const std::vector<EdgeId>& incoming(NodeId id) const { return nodes_[id].incoming; }

  // Every node after all nodes with an edge into it (Kahn's algorithm, the
  // nodes without incoming edges taken in id order); nothing when the graph
  // has a cycle.
  std::optional<std::vector<NodeId>> topological_order() const {
    std::vector<std::size_t> pending(nodes_.size());
    std::vector<NodeId> order;
    order.reserve(nodes_.size());
    for (NodeId id = 0; id < nodes_.size(); ++id) {
      pending[id] = nodes_[id].incoming.size();
      if (pending[id] == 0) order.push_back(id);
    }
    for (std::size_t next = 0; next < order.size(); ++next) {
      for (const EdgeId edge : nodes_[order[next]].outgoing) {
        const NodeId target = edges_[edge].to;
        if (--pending[target] == 0) order.push_back(target);
      }
    }
    if (order.size() != nodes_.size()) return std::nullopt;
    return order;
  }

 private:
  struct Node {
    NodeValue value;
    std::vector<EdgeId> outgoing;
    std::vector<EdgeId> incoming;
  };

  std::vector<Node> nodes_;
  std::vector<Edge> edges_;
};

}  // namespace plotglass::continuity
