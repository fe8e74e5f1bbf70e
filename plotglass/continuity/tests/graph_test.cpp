/*
 * Checks the directed graph through its handles: add_node and add_edge build it, outgoing and
 * incoming give edge handles, and topological_order yields an order or nothing. Node handles count
 * up from 0 in order of insertion, and the later tests rely on this by naming nodes with plain
 * numbers.
 */
#include "plotglass/continuity/graph.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using Graph = plotglass::continuity::DirectedGraph<unsigned, std::pair<unsigned, std::string>>;

TEST(DirectedGraph, KeepsEdgesInInsertionOrderOnBothEnds) {
  Graph graph;
  const auto a = graph.add_node(10);
  const auto b = graph.add_node(20);
  const auto c = graph.add_node(30);
  graph.add_edge(a, c, {1, "first"});
  graph.add_edge(a, b, {2, "second"});
  graph.add_edge(b, c, {3, "third"});
  EXPECT_EQ(graph.node(b), 20u);
  ASSERT_EQ(graph.outgoing(a).size(), 2u);
  EXPECT_EQ(graph.edge(graph.outgoing(a)[0]).value.second, "first");
  EXPECT_EQ(graph.edge(graph.outgoing(a)[1]).to, b);
  ASSERT_EQ(graph.incoming(c).size(), 2u);
  EXPECT_EQ(graph.edge(graph.incoming(c)[1]).from, b);
  EXPECT_TRUE(graph.incoming(a).empty());
}

TEST(DirectedGraph, TopologicalOrderPutsEveryNodeAfterItsCauses) {
  Graph graph;
  for (unsigned value = 0; value < 5; ++value) graph.add_node(value);
  graph.add_edge(3, 1, {});
  graph.add_edge(1, 0, {});
  graph.add_edge(4, 0, {});
  graph.add_edge(2, 4, {});
  const auto order = graph.topological_order();
  ASSERT_TRUE(order);
  ASSERT_EQ(order->size(), 5u);
  // Several orders are valid, such as 3, 1, 2, 4, 0 and 2, 3, 4, 1, 0. So the order is inverted
  // into positions and each edge is checked, not one fixed sequence.
  std::vector<std::size_t> position(5);
  for (std::size_t i = 0; i < order->size(); ++i) position[(*order)[i]] = i;
  for (std::size_t edge = 0; edge < graph.edge_count(); ++edge)
    EXPECT_LT(position[graph.edge(edge).from], position[graph.edge(edge).to]);
}

TEST(DirectedGraph, CycleHasNoTopologicalOrder) {
  Graph graph;
  graph.add_node(0);
  graph.add_node(1);
  graph.add_edge(0, 1, {});
  graph.add_edge(1, 0, {});
  EXPECT_FALSE(graph.topological_order());
  // An empty graph has an order with no nodes in it, which differs from having none.
  EXPECT_TRUE(Graph{}.topological_order()->empty());
}

}  // namespace
