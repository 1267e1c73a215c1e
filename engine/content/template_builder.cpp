/*
 * Builds prototypes from merged definitions, in stages that depend on their order. All definitions
 * are added first, which also notes the names that others extend. Finish then builds templates,
 * fills the queued components and runs the queued checks. Building creates objects and components
 * but leaves component fields unread, so links and templates that refer to each other find their
 * targets during filling. Prototype can also be called while filling, and then adds to the same
 * queue.
 */
#include "engine/content/template_builder.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/content/fields.h"

namespace orvell {
namespace {

constexpr int kDeepestNesting = 64;

bool IsNull(const ContentNode& node) { return node.kind == ContentNode::Kind::Null; }

std::vector<ContentNode> BasesOf(const ContentNode& definition) {
  const ContentNode* bases = definition.Find("extends");
  if (bases == nullptr) return {};
  return bases->kind == ContentNode::Kind::Scalar ? std::vector{*bases} : bases->Items();
}

template <class T>
T ValueOf(const FieldSource& source) {
  T value{};
  ReadValue(source, value);
  return value;
}

}  // namespace

void TemplateBuilder::AddDefinitions(const ContentNode& file) {
  for (const ContentNode& definition : file.Entries()) {
    const auto [first, isNew] = definitions.emplace(definition.key, definition);
    if (!isNew) definition.Fail(fmt::format("'{}' is already defined in {}", definition.key, *first->second.file));
    NoteExtended(definition);
  }
}

void TemplateBuilder::AddRecordFile(const std::string& name, ContentNode file) { recordFiles[name] = std::move(file); }

void TemplateBuilder::Finish() {
  for (const auto& [name, definition] : definitions) {
    // A template that others extend is built only when a field names it, through Prototype.
    if (!extended.contains(name)) Prototype(definition.Key());
  }
  // Reading a Template field may build another template and lengthen the queue. Adding to the end
  // of a deque keeps references to its elements valid, and the front entry is removed only after
  // it has been read.
  for (; !unfilled.empty(); unfilled.pop_front()) {
    const auto& [component, fields] = unfilled.front();
    Fields::Read({fields, content, *this, &component->Object()}, *component);
  }
  for (const auto& [where, check] : checks) {
    Checks report(content, where);
    check(report);
  }
}

const SceneObject& TemplateBuilder::Prototype(const ContentNode& name) {
  if (const SceneObject* built = content.FindTemplate(name.Text())) return *built;
  // The prototype is stored before its fields are filled, so two templates that name each other
  // end at FindTemplate instead of building forever.
  return *(content.templates[name.text] = Build(Expand(Definition(name), 0)));
}

const ContentNode& TemplateBuilder::RecordFile(const ContentNode& name) const {
  const auto found = recordFiles.find(name.Text());
  if (found == recordFiles.end()) name.Fail(fmt::format("there is no data/{}.yaml", name.text));
  return found->second;
}

// Name and type together form the key, so one file read as two types makes two records.
std::shared_ptr<void>& TemplateBuilder::RecordSlot(const ContentNode& name, std::type_index type) {
  return content.records[{name.Text(), type}];
}

void TemplateBuilder::CheckLater(const ContentNode& where, Callback<void(Checks&)> check) {
  // Key makes a copy, since the node itself may be gone from unfilled by the time the checks run.
  checks.emplace_back(where.Key(), std::move(check));
}

const ContentNode& TemplateBuilder::Definition(const ContentNode& name) const {
  const auto found = definitions.find(name.Text());
  if (found == definitions.end()) name.Fail(fmt::format("there is no template '{}'", name.text));
  return found->second;
}

void TemplateBuilder::NoteExtended(const ContentNode& definition) {
  for (const ContentNode& base : BasesOf(definition)) extended.insert(base.Text());
  if (const ContentNode* children = definition.Find("children")) {
    for (const ContentNode& child : children->Entries()) NoteExtended(child);
  }
}

ContentNode TemplateBuilder::Expand(const ContentNode& definition, int depth) const {
  // Bases and children both add to the depth, so a cycle through either ends here instead of
  // recursing forever.
  if (depth > kDeepestNesting) definition.Fail(fmt::format("'{}' extends itself", definition.key));
  ContentNode whole;
  // Bases are laid on in the order listed, so a later one wins over an earlier one, and the
  // definition itself goes on last.
  for (const ContentNode& base : BasesOf(definition)) whole.Overlay(Expand(Definition(base), depth + 1));

  ContentNode own = definition;
  for (ContentNode& entry : own.children) {
    if (entry.key != "children") continue;
    // A child takes in its own bases before it meets the inherited child of the same name, so they
    // override that one. A Null child stays Null and so removes the inherited one.
    for (ContentNode& child : entry.children) child = Expand(child, depth + 1);
  }
  whole.Overlay(own);
  return whole;
}

std::unique_ptr<SceneObject> TemplateBuilder::Build(const ContentNode& definition) {
  auto object = std::make_unique<SceneObject>(definition.key);
  for (const ContentNode& entry : definition.Entries()) {
    // Null marks something taken away, so a component without fields has to be written as {}. The
    // bases named by extends were already merged in Expand.
    if (IsNull(entry) || entry.key == "extends") continue;
    if (std::isupper(static_cast<unsigned char>(entry.key[0])) != 0) {
      AddComponent(*object, entry);
    } else {
      SetProperty(*object, entry);
    }
  }
  return object;
}

void TemplateBuilder::AddComponent(SceneObject& object, ContentNode fields) {
  const ComponentType* type = FindComponentType(fields.key);
  if (type == nullptr) fields.Fail(fmt::format("there is no component '{}'", fields.key));
  Component& component = object.Add(*type);
  if (const ContentNode* enabled = fields.Find("enabled")) {
    component.enabled = ValueOf<bool>({*enabled, content, *this, &object});
    // Left in, enabled would be refused by Fields::Finish unless Describe listed it. The pointer
    // to it is invalid from here on.
    std::erase_if(fields.children, [](const ContentNode& entry) { return entry.key == "enabled"; });
  }
  // Filling waits until the whole tree stands, because a link may name an object that is built
  // later.
  unfilled.emplace_back(&component, std::move(fields));
}

void TemplateBuilder::SetProperty(SceneObject& object, const ContentNode& property) {
  const FieldSource source{property, content, *this, &object};
  if (property.key == "position") {
    object.SetLocalPosition(ValueOf<Vec2>(source));
  } else if (property.key == "rotation") {
    object.SetLocalRotation(ValueOf<float>(source));
  } else if (property.key == "scale") {
    object.SetLocalScale(ValueOf<Vec2>(source));
  } else if (property.key == "active") {
    object.active = ValueOf<bool>(source);
  } else if (property.key == "layer") {
    const auto layer = content.ContactLayer(property.Text());
    if (!layer) property.Fail(fmt::format("there is no contact layer '{}'", property.text));
    object.layer = *layer;
  } else if (property.key == "children") {
    for (const ContentNode& child : property.Entries()) {
      if (!IsNull(child)) object.Adopt(Build(child));
    }
  } else {
    property.Fail(fmt::format("an object has no '{}'", property.key));
  }
}

}  // namespace orvell
