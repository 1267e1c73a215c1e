#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/checks.h"
#include "engine/content/field_source.h"
#include "engine/content/term.h"
#include "engine/core/color.h"
#include "engine/core/curve.h"
#include "engine/core/ordered_map.h"

namespace orvell {

/// Maps the parts of an object tree to those of its copy. Anything from outside the tree maps to itself.
class Relinker {
 public:
  void Add(const Tracked& original, Tracked& copy) { pairs.emplace_back(&original, &copy); }

  template <class T>
  T* operator()(T* original) const {
    for (const auto& [from, to] : pairs) {
      if (from == original) return static_cast<T*>(to);
    }
    return original;
  }

 private:
  std::vector<std::pair<const Tracked*, Tracked*>> pairs;
};

template <class T>
concept Described = requires(T& value, Fields& fields) {
  value.Describe(fields);
};

template <class T>
concept ScenePart = std::is_base_of_v<Tracked, T>;

// How content fills each type of field. Another overload, declared beside a type, makes that a field type too.
void ReadValue(const FieldSource& source, bool& value);
void ReadValue(const FieldSource& source, int& value);
void ReadValue(const FieldSource& source, std::int64_t& value);
void ReadValue(const FieldSource& source, float& value);
void ReadValue(const FieldSource& source, double& value);
void ReadValue(const FieldSource& source, std::string& value);
/// `[x, y]`, or one number for both.
void ReadValue(const FieldSource& source, Vec2& value);
void ReadValue(const FieldSource& source, Color& value);
void ReadValue(const FieldSource& source, Curve& value);
void ReadValue(const FieldSource& source, Term& value);

namespace detail {

template <class T>
inline constexpr bool kIsReference = std::is_pointer_v<T>;
template <class T>
inline constexpr bool kIsReference<Template<T>> = true;
template <class T>
inline constexpr bool kIsReference<Handle<T>> = true;

template <class T>
struct Link {};
template <ScenePart T>
struct Link<T*> {
  using Target = T;
};
template <class T>
struct Link<Handle<T>> {
  using Target = T;
};

template <class T>
T* PartOf(SceneObject* object) {
  if constexpr (std::is_same_v<T, SceneObject>) {
    return object;
  } else {
    return object != nullptr ? object->Get<T>() : nullptr;
  }
}

/// `name*` in place of a list stands for the objects `name1`, `name2` and so on.
std::vector<ContentNode> ListItems(const FieldSource& source);

}  // namespace detail

/// What `Describe` lists its members to: `fields("speed", speed).Positive();`. One list serves loading, checking
/// and copying, so it names only members of the object itself, and always the same ones.
///
/// A member may be a number, text, enumeration, `Vec2`, `Color`, `Curve`, `Term`, a struct with its own `Describe`
/// (and `Check`, if it likes), or a vector, array, optional or `OrderedMap` of any of these or of the following.
///  - `T*` or `Handle<T>` links to a component or object of the same template, by the object's name. Left out, it
///    finds the object below that is named as the field, or else the component on the object itself.
///  - `Template<T>` names a template.
///  - `const T*` names a record (a struct with `Describe`, filled from `data/<name>.yaml`) or an asset.
/// Those three must be given unless they are `Optional`; the others keep their defaults unless `Required`.
class Fields {
 public:
  /// Further demands on the field just listed.
  template <class T>
  class Rule {
   public:
    Rule(Fields& fields, std::string_view name, T& value) : fields(fields), name(name), value(value) {}

    Rule& Optional() { return Need(false); }
    Rule& Required() { return Need(true); }
    Rule& Positive() { return That(value > 0, "must be positive"); }
    Rule& NotNegative() { return That(value >= 0, "must not be negative"); }
    Rule& NotEmpty() { return That(!value.empty(), "must not be empty"); }
    Rule& That(bool holds, std::string_view otherwise) {
      if (!holds && fields.source != nullptr) fields.Fail(name, otherwise);
      return *this;
    }

   private:
    Rule& Need(bool needed) {
      if (fields.source != nullptr) fields.SetNeeded(name, needed);
      return *this;
    }

    Fields& fields;
    std::string_view name;
    T& value;
  };

  template <class T>
  Rule<T> operator()(std::string_view name, T& value) {
    if (source != nullptr) {
      Load(name, value);
    } else {
      if (originalOffset != 0)
        value = *reinterpret_cast<const T*>(reinterpret_cast<const char*>(&value) + originalOffset);
      Relink(value);
    }
    return {*this, name, value};
  }

  /// Fills `value` from a map, and fails on an unknown or a missing field.
  template <Described T>
  static void Read(const FieldSource& source, T& value) {
    Fields fields;
    fields.source = &source;
    value.Describe(fields);
    fields.Finish();
    if constexpr (requires(Checks & checks) { value.Check(checks); }) {
      if constexpr (ScenePart<T>) {
        source.CheckLater([&value](Checks& checks) { value.Check(checks); });
      } else {
        source.CheckLater([value](Checks& checks) { value.Check(checks); });  // A struct may move with its list.
      }
    }
  }

  static void Copy(const Component& original, Component& copy, const Relinker& links);

 private:
  template <class T>
  void Load(std::string_view name, T& value) {
    if (const ContentNode* node = Take(name)) {
      ReadValue(source->At(*node), value);
      return;
    }
    if constexpr (requires { typename detail::Link<T>::Target; }) {
      using Target = typename detail::Link<T>::Target;
      if (source->object != nullptr) value = detail::PartOf<Target>(source->object->Find(name));
      if (!value && !std::is_same_v<Target, SceneObject>) value = detail::PartOf<Target>(source->object);
    }
    if constexpr (detail::kIsReference<T>) SetNeeded(name, !value);
  }

  template <class T>
  void Relink(T& value) {
    if constexpr (requires { typename detail::Link<T>::Target; }) {
      value = (*links)(static_cast<typename detail::Link<T>::Target*>(value));
    } else if constexpr (Described<T>) {
      Fields inner;
      inner.links = links;
      value.Describe(inner);
    } else if constexpr (requires { value.second; }) {
      Relink(value.second);
    } else if constexpr (requires { value.has_value(); }) {
      if (value) Relink(*value);
    } else if constexpr (requires { Relink(*value.begin()); }) {
      for (auto& item : value) Relink(item);
    }
  }

  const ContentNode* Take(std::string_view name);
  void SetNeeded(std::string_view name, bool needed);
  [[noreturn]] void Fail(std::string_view name, std::string_view what) const;
  void Finish() const;

  // While loading.
  const FieldSource* source = nullptr;
  std::vector<std::string_view> listed;
  std::vector<std::string_view> missing;
  // While copying: how far the original lies from the copy in memory, or zero when only the links are to change.
  std::ptrdiff_t originalOffset = 0;
  const Relinker* links = nullptr;
};

template <class E>
requires std::is_enum_v<E>
void ReadValue(const FieldSource& source, E& value) {
  const std::optional<E> parsed = ParseEnum<E>(source.node.Text());
  if (!parsed) source.node.Fail("'" + source.node.text + "' is no " + std::string(TypeName<E>()));
  value = *parsed;
}

template <Described T>
void ReadValue(const FieldSource& source, T& value) {
  Fields::Read(source, value);
}

template <ScenePart T>
void ReadValue(const FieldSource& source, T*& link) {
  link = detail::PartOf<T>(&source.LinkedObject());
  if (link == nullptr) source.FailLacking(TypeName<T>());
}

template <class T>
void ReadValue(const FieldSource& source, Handle<T>& handle) {
  T* link = nullptr;
  ReadValue(source, link);
  handle = link;
}

template <class T>
void ReadValue(const FieldSource& source, Template<T>& value) {
  value = Template<T>(detail::PartOf<T>(const_cast<SceneObject*>(&source.Prototype())));
  if (!value) source.FailLacking(TypeName<T>());
}

template <Described T>
void ReadValue(const FieldSource& source, const T*& record) {
  std::shared_ptr<void>& slot = source.RecordSlot(typeid(T));
  if (!slot) {
    slot = std::make_shared<T>();
    Fields::Read({source.RecordFile(), source.content, source.builder, nullptr}, *static_cast<T*>(slot.get()));
  }
  record = static_cast<const T*>(slot.get());
}

template <class T>
void ReadValue(const FieldSource& source, std::optional<T>& value) {
  ReadValue(source, value.emplace());
}

template <class T>
void ReadValue(const FieldSource& source, std::vector<T>& list) {
  list.clear();
  for (const ContentNode& item : detail::ListItems(source)) {
    T value{};
    ReadValue(source.At(item), value);
    list.push_back(std::move(value));
  }
}

template <class T, std::size_t size>
void ReadValue(const FieldSource& source, std::array<T, size>& list) {
  const std::vector<ContentNode> items = detail::ListItems(source);
  if (items.size() != size) source.node.Fail("a list of " + std::to_string(size) + " is expected here");
  for (std::size_t i = 0; i < size; ++i) ReadValue(source.At(items[i]), list[i]);
}

template <class Key, class Value>
void ReadValue(const FieldSource& source, OrderedMap<Key, Value>& map) {
  map.clear();
  for (const ContentNode& entry : source.node.Entries()) {
    Key key{};
    ReadValue(source.At(entry.Key()), key);
    if (entry.kind != ContentNode::Kind::Null) ReadValue(source.At(entry), map[key]);
  }
}

}  // namespace orvell
