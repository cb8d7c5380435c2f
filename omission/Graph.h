//===- Graph.h - Directed graphs with indexed nodes -------------*- C++ -*-===//
//
// A small directed-graph library over an item type T, shared by the two
// instruction graphs of the omission analysis. A graph maps each item to at
// most one node, numbers nodes in creation order, holds at most one edge per
// ordered pair of nodes and keeps the in- and out-edge sets of every node.
// Graphs only grow; they own their nodes and edges. Items are compared by
// value and never dereferenced, so sentinel items are fine.
//
// Queries return copies, so a caller may grow the graph while it traverses
// a result.
//
//===----------------------------------------------------------------------===//
#ifndef QUORVEX_OMISSION_GRAPH_H
#define QUORVEX_OMISSION_GRAPH_H

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

template <typename T> class Node {
public:
  explicit Node(T item) : item(item) {}

  T getItem() const { return item; }

private:
  T item;
};

template <typename T> class Edge {
public:
  Edge(Node<T> *src, Node<T> *dst) : src(src), dst(dst) {}

  Node<T> *getSrc() const { return src; }
  Node<T> *getDst() const { return dst; }

private:
  Node<T> *src;
  Node<T> *dst;
};

template <typename T> class Graph {
public:
  Graph() = default;
  // A copy would delete the same nodes and edges twice.
  Graph(const Graph &) = delete;
  Graph &operator=(const Graph &) = delete;

  ~Graph() {
    for (Node<T> *N : nodes)
      delete N;
    for (Edge<T> *E : edges)
      delete E;
  }

  Node<T> *addNode(T item) {
    auto It = nodeMap.find(item);
    if (It != nodeMap.end())
      return It->second.second;
    auto *N = new Node<T>(item);
    nodeMap.emplace(item, std::make_pair(nextIndex, N));
    nodes.push_back(N);
    ++nextIndex;
    return N;
  }

  Node<T> *getNode(T item) const {
    auto It = nodeMap.find(item);
    return It == nodeMap.end() ? nullptr : It->second.second;
  }

  int getNodeIndex(T item) const {
    auto It = nodeMap.find(item);
    return It == nodeMap.end() ? -1 : It->second.first;
  }

  int getNodeIndex(const Node<T> *node) const {
    return getNodeIndex(node->getItem());
  }

  // Creates missing nodes source first, so a new source gets the lower index.
  Edge<T> *addEdge(T srcItem, T dstItem) {
    Node<T> *Src = getNode(srcItem);
    Node<T> *Dst = getNode(dstItem);
    if (!Src)
      Src = addNode(srcItem);
    if (!Dst)
      Dst = addNode(dstItem);
    return addEdge(Src, Dst);
  }

  // Null when the pair already has an edge.
  Edge<T> *addEdge(Node<T> *src, Node<T> *dst) {
    std::set<Edge<T> *> &Out = outEdges[src];
    for (Edge<T> *E : Out)
      if (E->getDst() == dst)
        return nullptr;
    auto *E = new Edge<T>(src, dst);
    Out.insert(E);
    inEdges[dst].insert(E);
    edges.push_back(E);
    return E;
  }

  std::vector<Node<T> *> getNodes() const { return nodes; }
  std::vector<Edge<T> *> getEdges() const { return edges; }

  std::set<Edge<T> *> getInEdges(Node<T> *node) const {
    return edgesOf(inEdges, node);
  }

  std::set<Edge<T> *> getInEdges(T item) const {
    return getInEdges(getNode(item));
  }

  std::set<Edge<T> *> getOutEdges(Node<T> *node) const {
    return edgesOf(outEdges, node);
  }

private:
  using EdgeSets = std::map<Node<T> *, std::set<Edge<T> *>>;

  static std::set<Edge<T> *> edgesOf(const EdgeSets &Sets, Node<T> *node) {
    auto It = Sets.find(node);
    return It == Sets.end() ? std::set<Edge<T> *>() : It->second;
  }

  std::vector<Node<T> *> nodes;
  int nextIndex = 0;
  std::map<T, std::pair<int, Node<T> *>> nodeMap;
  std::vector<Edge<T> *> edges;
  EdgeSets outEdges;
  EdgeSets inEdges;
};

// Writes G as a DOT file, replacing FileName: Header, one node statement per
// node in index order with the attribute text that Attributes gives it, two
// line breaks, one edge statement per edge in creation order, then "}".
// Writes nothing when the file cannot be opened.
template <typename T, typename AttributeFn>
void writeDotFile(const std::string &FileName, const Graph<T> &G,
                  const char *Header, AttributeFn Attributes) {
  std::ofstream Out(FileName);
  if (!Out)
    return;
  Out << Header;
  for (Node<T> *N : G.getNodes())
    Out << "\t\"" << G.getNodeIndex(N) << "\" [" << Attributes(N) << "];\n";
  Out << "\n\n";
  for (Edge<T> *E : G.getEdges())
    Out << "\t\"" << G.getNodeIndex(E->getSrc()) << "\" -> \""
        << G.getNodeIndex(E->getDst()) << "\";\n";
  Out << "}";
}

#endif // QUORVEX_OMISSION_GRAPH_H
