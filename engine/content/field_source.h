#pragma once

#include <memory>
#include <typeindex>

#include "engine/content/content_node.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

namespace orvell {

class Content;
class TemplateBuilder;

/// The YAML that a field is being filled from, and what it can refer to.
struct FieldSource {
  const ContentNode& node;
  const Content& content;
  TemplateBuilder& builder;
  SceneObject* object;  ///< Whose component is being filled; null in a record.

  FieldSource At(const ContentNode& other) const { return {other, content, builder, object}; }

  /// The nearest object of that name: below this one, else below its parent, and so on. `a/b` is the `b` below `a`,
  /// `.` is this object and `..` its parent.
  SceneObject* FindObject(std::string_view path) const;
  /// These two read the node as a name, and fail when nothing has it.
  SceneObject& LinkedObject() const;
  const SceneObject& Prototype() const;

  std::shared_ptr<void>& RecordSlot(std::type_index type) const;
  const ContentNode& RecordFile() const;
  /// Runs once all content is loaded.
  void CheckLater(Callback<void(Checks&)> check) const;

  [[noreturn]] void FailLacking(std::string_view componentName) const;
};

}  // namespace orvell
