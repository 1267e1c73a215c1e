/*
 * Turns YAML text into a tree of ContentNode values, and gives checked access to that tree and a
 * way to merge two of them. The parser drives TreeBuilder with events: a list or map waits on a
 * stack until it ends, and each finished node goes through Add, which hangs it on the innermost
 * open container or makes it the root. Errors leave as ContentError, built from the file and line
 * that the node keeps.
 */
#include "engine/content/content_node.h"

#include <fmt/core.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <optional>
#include <sstream>

namespace orvell {
namespace {

class TreeBuilder : public YAML::EventHandler {
 public:
  explicit TreeBuilder(const std::string& fileName) { root.file = std::make_shared<const std::string>(fileName); }

  void OnDocumentStart(const YAML::Mark& /*mark*/) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t /*anchor*/) override { Add(At(mark, ContentNode::Kind::Null)); }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t /*anchor*/) override {
    // ContentError is no YAML::Exception, so it passes through the catch in Parse unchanged.
    At(mark, ContentNode::Kind::Null).Fail("aliases are not supported");
  }
  void OnScalar(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t /*anchor*/,
                const std::string& value) override {
    ContentNode node = At(mark, ContentNode::Kind::Scalar);
    node.text = value;
    Add(std::move(node));
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t /*anchor*/,
                       YAML::EmitterStyle::value /*style*/) override {
    open.push_back({At(mark, ContentNode::Kind::List)});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string& /*tag*/, YAML::anchor_t /*anchor*/,
                  YAML::EmitterStyle::value /*style*/) override {
    open.push_back({At(mark, ContentNode::Kind::Map)});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  ContentNode At(const YAML::Mark& mark, ContentNode::Kind kind) const {
    // yaml-cpp counts lines from 0. The file name is one string shared by the nodes of a parse.
    return {.kind = kind, .file = root.file, .line = mark.line + 1};
  }

  ContentNode root;

 private:
  struct Open {
    ContentNode node;
    std::optional<ContentNode> key;
  };

  void Close() {
    // The node has to leave the stack before Add runs, since Add takes the top of the stack as the
    // parent.
    ContentNode node = std::move(open.back().node);
    open.pop_back();
    Add(std::move(node));
  }

  void Add(ContentNode node) {
    if (open.empty()) {
      root = std::move(node);
      return;
    }
    auto& [parent, key] = open.back();
    if (parent.kind == ContentNode::Kind::Map) {
      // In a map, keys and values arrive in turn. The key is held back until its value comes,
      // which takes over its text and line, so errors about an entry point to its key.
      if (!key) {
        if (parent.Find(node.Text()) != nullptr) node.Fail(fmt::format("'{}' is given twice", node.text));
        key = std::move(node);
        return;
      }
      node.key = key->text;
      node.line = key->line;
      key.reset();
    }
    parent.children.push_back(std::move(node));
  }

  std::vector<Open> open;
};

}  // namespace

ContentNode ContentNode::Parse(const std::string& yaml, const std::string& fileName) {
  TreeBuilder builder(fileName);
  try {
    std::istringstream stream(yaml);
    // Only the first document is read. When there is none, root stays Null and reads as an empty
    // map.
    YAML::Parser(stream).HandleNextDocument(builder);
  } catch (const YAML::Exception& error) {
    builder.At(error.mark, Kind::Null).Fail(error.msg);
  }
  return std::move(builder.root);
}

void ContentNode::Fail(std::string_view what) const { throw ContentError(fmt::format("{}:{}: {}", *file, line, what)); }

const std::string& ContentNode::Text() const {
  if (kind != Kind::Scalar) Fail("a single value is expected here");
  return text;
}

const std::vector<ContentNode>& ContentNode::Items() const {
  if (kind != Kind::List && kind != Kind::Null) Fail("a list is expected here");
  return children;
}

const std::vector<ContentNode>& ContentNode::Entries() const {
  if (kind != Kind::Map && kind != Kind::Null) Fail("a map is expected here");
  return children;
}

const ContentNode* ContentNode::Find(std::string_view wanted) const {
  for (const ContentNode& entry : Entries()) {
    if (entry.key == wanted) return &entry;
  }
  return nullptr;
}

ContentNode ContentNode::Key() const { return {.kind = Kind::Scalar, .text = key, .file = file, .line = line}; }

// With {hp: 10, speed: 2} below, a top of {hp: 40} gives {hp: 40, speed: 2}. A Null in top
// replaces what lay below but stays as an entry, so readers have to skip it.
void ContentNode::Overlay(const ContentNode& top) {
  if (kind != Kind::Map || top.kind != Kind::Map) {
    *this = top;
    return;
  }
  key = top.key;
  file = top.file;
  line = top.line;
  for (const ContentNode& entry : top.children) {
    if (const ContentNode* under = Find(entry.key)) {
      // Find gives a const pointer, so its index is used to reach the same entry for writing.
      children[under - children.data()].Overlay(entry);
    } else {
      children.push_back(entry);
    }
  }
}

}  // namespace orvell
