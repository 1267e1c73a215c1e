/*
 * Resolves names written in content to scene objects, starting from the object whose component is
 * being filled. Requests for templates, records and later checks go on to the TemplateBuilder
 * together with the current node. A record has no such object, so there FindObject finds nothing
 * and LinkedObject fails.
 */
#include "engine/content/field_source.h"

#include <fmt/core.h>

#include "engine/content/template_builder.h"

namespace orvell {
namespace {

SceneObject* Nearest(SceneObject* from, std::string_view name) {
  if (name == ".") return from;
  if (name == "..") return from->Parent();
  // Each level looks below itself before it compares its own name, so a descendant wins over an
  // ancestor of that name.
  for (; from != nullptr; from = from->Parent()) {
    if (SceneObject* found = from->Find(name)) return found;
    if (from->name == name) return from;
  }
  return nullptr;
}

}  // namespace

SceneObject* FieldSource::FindObject(std::string_view path) const {
  if (object == nullptr) return nullptr;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return Nearest(object, path);
  // For ../a/b this resolves ../a first, and that in turn resolves the leading part by Nearest.
  // Only the leading part can climb in search of a name; a and b are looked up below what came
  // before.
  SceneObject* above = FindObject(path.substr(0, slash));
  if (above == nullptr) return nullptr;
  const std::string_view name = path.substr(slash + 1);
  return name == ".." ? above->Parent() : above->Find(name);
}

SceneObject& FieldSource::LinkedObject() const {
  SceneObject* found = FindObject(node.Text());
  if (found == nullptr) node.Fail(fmt::format("there is no object '{}'", node.text));
  return *found;
}

const SceneObject& FieldSource::Prototype() const { return builder.Prototype(node); }

std::shared_ptr<void>& FieldSource::RecordSlot(std::type_index type) const { return builder.RecordSlot(node, type); }

const ContentNode& FieldSource::RecordFile() const { return builder.RecordFile(node); }

void FieldSource::CheckLater(Callback<void(Checks&)> check) const { builder.CheckLater(node, std::move(check)); }

void FieldSource::FailLacking(std::string_view componentName) const {
  node.Fail(fmt::format("'{}' has no {}", node.text, componentName));
}

}  // namespace orvell
