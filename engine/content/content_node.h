#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvell {

/// Reads `file:line: what is wrong`.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A piece of YAML that knows where it was written.
struct ContentNode {
  enum class Kind { Null, Scalar, List, Map };

  /// Throws `ContentError` on malformed text, a repeated key or an alias.
  static ContentNode Parse(const std::string& yaml, const std::string& fileName);

  [[noreturn]] void Fail(std::string_view what) const;

  /// These three fail when the node is of another kind. Null passes for an empty list or map.
  const std::string& Text() const;
  const std::vector<ContentNode>& Items() const;
  const std::vector<ContentNode>& Entries() const;

  const ContentNode* Find(std::string_view wanted) const;
  /// Its key, as a value of its own.
  ContentNode Key() const;
  /// Maps are merged key by key; anything else is replaced.
  void Overlay(const ContentNode& top);

  Kind kind = Kind::Null;
  std::string key;  ///< Of an entry in a map.
  std::string text;
  std::vector<ContentNode> children;
  std::shared_ptr<const std::string> file;
  int line = 1;
};

}  // namespace orvell
