#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/content_node.h"
#include "engine/scene/component.h"

namespace orvell {

/// All that the content folder defines, parsed and checked. It never changes, so many engines may share one in turn.
class Content {
 public:
  /// YAML texts by their path in the content folder.
  using Files = std::map<std::string, std::string>;

  static Files ReadFolder(const std::filesystem::path& folder);

  /// `assetFolder` holds the atlases and sounds that the build made. Throws `ContentError`.
  Content(const Files& files, std::filesystem::path assetFolder);

  const SceneObject* FindTemplate(std::string_view name) const;
  /// Empty when there is none of that name with a `T` on it.
  template <class T>
  Template<T> FindTemplate(std::string_view name) const {
    const SceneObject* prototype = FindTemplate(name);
    return Template<T>(prototype != nullptr ? prototype->Get<T>() : nullptr);
  }

  const std::vector<const SceneObject*>& Scenes() const { return scenes; }

  const std::string* FindText(std::string_view term) const;
  /// Empty for an unknown term.
  const std::string& Translate(std::string_view term) const;

  /// Back to front.
  std::optional<int> SortingLayer(std::string_view name) const;
  std::optional<int> ContactLayer(std::string_view name) const;
  /// One bit for each layer that this one makes contact with.
  std::uint32_t ContactsOf(int layer) const { return contacts[layer]; }
  int ContactLayerCount() const { return static_cast<int>(contacts.size()); }
  /// One bit for each layer whose bodies keep each other apart.
  std::uint32_t CrowdedLayers() const { return crowded; }

  /// The one library of a kind of built asset, made from the asset folder at first use.
  template <class T>
  const T& Library() const {
    std::shared_ptr<const void>& library = libraries[typeid(T)];
    if (!library) library = std::make_shared<const T>(assetFolder);
    return *static_cast<const T*>(library.get());
  }

 private:
  friend class TemplateBuilder;

  void ReadLayers(const ContentNode& settings);

  std::filesystem::path assetFolder;
  mutable std::map<std::type_index, std::shared_ptr<const void>> libraries;
  std::vector<std::string> sortingLayers;
  std::vector<std::string> contactLayers;
  std::vector<std::uint32_t> contacts;
  std::uint32_t crowded = 0;
  std::map<std::string, std::string, std::less<>> texts;
  std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> records;
  std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates;
  std::vector<const SceneObject*> scenes;
};

}  // namespace orvell
