#pragma once

#include <string_view>

namespace orvell {

class Content;
struct ContentNode;

/// What a component's or a record's `Check` reports to. A failure stops the start, naming where it is defined.
class Checks {
 public:
  Checks(const Content& content, const ContentNode& where) : content(content), where(where) {}

  void That(bool holds, std::string_view otherwise) const;
  /// For a text or a template that code asks for by name.
  void NeedsText(std::string_view term) const;
  void NeedsTemplate(std::string_view name) const;

  const Content& content;

 private:
  const ContentNode& where;
};

}  // namespace orvell
