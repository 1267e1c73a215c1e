#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/core/callback.h"

namespace orvell {

/// Turns the definitions in the content into prototypes and records.
///
///     Brute:                     # Names are unique across all files.
///       extends: EnemyBase       # Or a list. Maps are merged, the rest replaced; `~` takes something away.
///       layer: Enemy             # Also: position, rotation, scale, active.
///       Enemy: {hp: 40}          # A capitalised key is a component; `enabled: false` switches it off.
///       children:
///         Body: {SpriteRenderer: {sprite: enemies/brute/walk_1}}
class TemplateBuilder {
 public:
  explicit TemplateBuilder(Content& content) : content(content) {}

  void AddDefinitions(const ContentNode& file);
  void AddRecordFile(const std::string& name, ContentNode file);
  /// Builds, fills and checks every template but those that are only there to be extended.
  void Finish();

  /// Its fields may not be filled yet, which lets templates refer to each other.
  const SceneObject& Prototype(const ContentNode& name);
  const ContentNode& RecordFile(const ContentNode& name) const;
  std::shared_ptr<void>& RecordSlot(const ContentNode& name, std::type_index type);
  void CheckLater(const ContentNode& where, Callback<void(Checks&)> check);

 private:
  const ContentNode& Definition(const ContentNode& name) const;
  void NoteExtended(const ContentNode& definition);
  ContentNode Expand(const ContentNode& definition, int depth) const;
  std::unique_ptr<SceneObject> Build(const ContentNode& definition);
  void AddComponent(SceneObject& object, ContentNode fields);
  void SetProperty(SceneObject& object, const ContentNode& property);

  Content& content;
  std::map<std::string, ContentNode> definitions;
  std::map<std::string, ContentNode> recordFiles;
  std::set<std::string> extended;
  std::deque<std::pair<Component*, ContentNode>> unfilled;
  std::vector<std::pair<ContentNode, Callback<void(Checks&)>>> checks;
};

}  // namespace orvell
