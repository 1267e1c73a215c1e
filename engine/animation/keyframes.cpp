/*
 * Checks the shape of one key, so that the reader can take its first two items without checking.
 */
#include "engine/animation/keyframes.h"

namespace orvell {

const std::vector<ContentNode>& detail::KeyItems(const ContentNode& node) {
  if (node.kind != ContentNode::Kind::List || node.children.size() < 2 || node.children.size() > 3) {
    node.Fail("a key is [time, value] or [time, value, ease]");
  }
  return node.children;
}

}  // namespace orvell
