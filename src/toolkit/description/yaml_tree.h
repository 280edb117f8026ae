// A YAML document as a small tree of scalars, sequences and mappings, with
// the line and column of every node, read and written through libyaml.
#pragma once

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace plove::toolkit {

// A mistake in a description, with where it is.
struct DescriptionError : std::runtime_error {
  DescriptionError(const std::string& file, int line, int column, const std::string& what)
      : std::runtime_error(file + ":" + std::to_string(line) + ":" + std::to_string(column) + ": " +
                           what) {}
};

struct NodePair;

struct Node {
  enum class Kind { Scalar, Sequence, Mapping };
  enum class Style { Any, Plain, Quoted, Literal };

  Kind kind = Kind::Scalar;
  std::string value;  // scalars, UTF-8
  Style style = Style::Any;
  bool flow = false;  // sequences and mappings written on one line
  std::vector<Node> items;
  std::vector<NodePair> pairs;  // mappings: key and value
  int line = 1, column = 1;     // where the node starts, 1-based

  static Node Scalar(std::string v, Style s = Style::Any);
  static Node Sequence(bool flow = false);
  static Node Mapping(bool flow = false);
  void Add(std::string key, Node v);
};

// A mapping's entry. Not std::pair: clang checks that a pair's members
// are complete types where Node is still being declared.
struct NodePair {
  NodePair(Node k, Node v) : first(std::move(k)), second(std::move(v)) {}
  Node first;
  Node second;
};

inline Node Node::Scalar(std::string v, Style s) {
  Node n;
  n.value = std::move(v);
  n.style = s;
  return n;
}
inline Node Node::Sequence(bool flow) {
  Node n;
  n.kind = Kind::Sequence;
  n.flow = flow;
  return n;
}
inline Node Node::Mapping(bool flow) {
  Node n;
  n.kind = Kind::Mapping;
  n.flow = flow;
  return n;
}
inline void Node::Add(std::string key, Node v) {
  pairs.emplace_back(Scalar(std::move(key)), std::move(v));
}

// The parsed document and the source lines (for columns inside blocks).
struct Document {
  std::string file;
  Node root;
  std::vector<std::string> lines;
};

// Parses text (named file in messages); throws DescriptionError.
Document ParseYaml(const std::string& file, const std::string& text);
// Writes a tree as YAML text.
std::string EmitYaml(const Node& root);

}  // namespace plove::toolkit
