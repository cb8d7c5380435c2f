//===- GraphTest.cpp - Graph, Node and Edge templates ---------------------===//

#include "Graph.h"

#include "gtest/gtest.h"

#include <set>
#include <utility>
#include <vector>

namespace {

using IntGraph = Graph<int>;

TEST(GraphTest, NewGraphIsEmpty) {
  IntGraph G;
  EXPECT_TRUE(G.getNodes().empty());
  EXPECT_TRUE(G.getEdges().empty());
  EXPECT_TRUE(G.getInEdges(7).empty());
  EXPECT_EQ(G.getNode(7), nullptr);
  EXPECT_EQ(G.getNodeIndex(7), -1);
  // Queries of a missing item create nothing.
  EXPECT_TRUE(G.getNodes().empty());
  auto *Added = G.addNode(9);
  EXPECT_EQ(Added, G.getNode(9));
  EXPECT_EQ(G.getNodeIndex(9), 0);
}

TEST(GraphTest, NodesAreIndexedOnceInCreationOrder) {
  IntGraph G;
  Node<int> *A = G.addNode(30);
  Node<int> *B = G.addNode(10);
  EXPECT_EQ(G.addNode(30), A);
  Node<int> *C = G.addNode(20);

  EXPECT_EQ(A->getItem(), 30);
  EXPECT_EQ(G.getNodes(), (std::vector<Node<int> *>{A, B, C}));
  // Index follows creation, not item order; a repeated addNode used none.
  EXPECT_EQ(G.getNodeIndex(30), 0);
  EXPECT_EQ(G.getNodeIndex(B), 1);
  EXPECT_EQ(G.getNodeIndex(C), 2);
  EXPECT_EQ(G.getNode(20), C);
}

TEST(GraphTest, AddEdgeByItemsCreatesSourceNodeFirst) {
  IntGraph G;
  Edge<int> *E = G.addEdge(5, 3);
  ASSERT_NE(E, nullptr);
  EXPECT_EQ(G.getNodeIndex(5), 0);
  EXPECT_EQ(G.getNodeIndex(3), 1);
  EXPECT_EQ(E->getSrc(), G.getNode(5));
  EXPECT_EQ(E->getDst(), G.getNode(3));

  // An existing destination keeps its index; only the new source is added.
  G.addEdge(8, 3);
  EXPECT_EQ(G.getNodeIndex(8), 2);
  EXPECT_EQ(G.getNodes().size(), 3u);
}

TEST(GraphTest, OneEdgePerOrderedPair) {
  IntGraph G;
  Edge<int> *AB = G.addEdge(1, 2);
  EXPECT_EQ(G.addEdge(1, 2), nullptr);
  EXPECT_EQ(G.addEdge(G.getNode(1), G.getNode(2)), nullptr);
  EXPECT_EQ(G.getEdges(), (std::vector<Edge<int> *>{AB}));
  EXPECT_EQ(G.getOutEdges(G.getNode(1)), (std::set<Edge<int> *>{AB}));
  EXPECT_EQ(G.getInEdges(2), (std::set<Edge<int> *>{AB}));

  Edge<int> *BA = G.addEdge(2, 1);
  ASSERT_NE(BA, nullptr);
  EXPECT_EQ(G.getEdges(), (std::vector<Edge<int> *>{AB, BA}));
  EXPECT_EQ(G.getInEdges(1), (std::set<Edge<int> *>{BA}));
  EXPECT_EQ(G.getOutEdges(G.getNode(2)), (std::set<Edge<int> *>{BA}));
}

TEST(GraphTest, SelfEdgeIsInAndOutEdge) {
  IntGraph G;
  Edge<int> *E = G.addEdge(4, 4);
  ASSERT_NE(E, nullptr);
  EXPECT_EQ(G.getNodes().size(), 1u);
  EXPECT_EQ(G.getInEdges(4), (std::set<Edge<int> *>{E}));
  EXPECT_EQ(G.getOutEdges(G.getNode(4)), (std::set<Edge<int> *>{E}));
  EXPECT_EQ(G.addEdge(4, 4), nullptr);
}

TEST(GraphTest, EdgeSetsOfNodeWithoutEdgesAreEmpty) {
  IntGraph G;
  Node<int> *Lone = G.addNode(1);
  G.addEdge(2, 3);
  EXPECT_TRUE(G.getInEdges(Lone).empty());
  EXPECT_TRUE(G.getOutEdges(Lone).empty());
  EXPECT_TRUE(G.getInEdges(2).empty());
  EXPECT_TRUE(G.getOutEdges(G.getNode(3)).empty());
  EXPECT_TRUE(G.getInEdges(99).empty());
}

TEST(GraphTest, QueriesReturnCopies) {
  IntGraph G;
  G.addEdge(1, 2);
  std::vector<Node<int> *> Nodes = G.getNodes();
  std::vector<Edge<int> *> Edges = G.getEdges();
  std::set<Edge<int> *> In = G.getInEdges(2);
  std::set<Edge<int> *> Out = G.getOutEdges(G.getNode(1));

  // Growing the graph while traversing a result, as Flowmesh does.
  for (Node<int> *N : Nodes)
    G.addEdge(N->getItem(), N->getItem() + 10);
  G.addEdge(3, 2);

  EXPECT_EQ(Nodes.size(), 2u);
  EXPECT_EQ(Edges.size(), 1u);
  EXPECT_EQ(In.size(), 1u);
  EXPECT_EQ(Out.size(), 1u);
  EXPECT_EQ(G.getNodes().size(), 5u);
  EXPECT_EQ(G.getEdges().size(), 4u);
  EXPECT_EQ(G.getInEdges(2).size(), 2u);
  EXPECT_EQ(G.getOutEdges(G.getNode(1)).size(), 2u);
}

// Pointer items are compared by address and never dereferenced, so sentinel
// values that are no object can be items.
TEST(GraphTest, SentinelPointerItems) {
  Graph<const char *> G;
  const char *Entry = reinterpret_cast<const char *>(1000000);
  const char *Exit = reinterpret_cast<const char *>(2000000);
  const char Real = 'x';
  G.addNode(Entry);
  G.addNode(Exit);
  G.addEdge(Entry, &Real);
  G.addEdge(&Real, Exit);
  EXPECT_EQ(G.getNodeIndex(Entry), 0);
  EXPECT_EQ(G.getNodeIndex(Exit), 1);
  EXPECT_EQ(G.getNodeIndex(&Real), 2);
  EXPECT_EQ(G.getInEdges(Exit).size(), 1u);
}

// Built with AddressSanitizer: a node or edge deleted twice, or left behind
// by the destructor, fails the run.
TEST(GraphTest, DestructorDeletesEveryNodeAndEdgeOnce) {
  auto *G = new IntGraph();
  G->addNode(1);
  G->addEdge(1, 2);
  G->addEdge(2, 2);
  G->addEdge(2, 1);
  EXPECT_EQ(G->addEdge(1, 2), nullptr);
  G->addEdge(G->addNode(3), G->getNode(1));
  delete G;
}

} // namespace
