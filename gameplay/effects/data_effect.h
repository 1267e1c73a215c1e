#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/scene/scene_object.h"

namespace orvell {

class AnimationEffect;
class Checks;
class Fields;

/// The effects that can be played by key, each under its template's pool key.
struct DataEffect {
  void Describe(Fields& fields);
  /// Refuses an entry whose key is not its template's pool key.
  void Check(Checks& checks) const;

  /// Makes `dictEffect` afresh from `listEffect`. False when two templates share a pool key; the first is kept.
  bool GenDic();
  /// Empty when no effect has that key.
  Template<AnimationEffect> Find(std::string_view key) const;

  std::vector<Template<AnimationEffect>> listEffect;
  OrderedMap<std::string, Template<AnimationEffect>> dictEffect;
};

}  // namespace orvell
