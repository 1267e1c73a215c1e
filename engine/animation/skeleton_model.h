#pragma once

#include <string>
#include <vector>

#include "engine/animation/keyframes.h"
#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"

namespace orvell {

/// A bone's transform relative to its parent, in art units with y running up.
struct BoneSetup {
  std::string parent;  ///< Empty for a root; a parent comes before its children.
  Vec2 position{0};
  float rotation = 0;  ///< Degrees.
  Vec2 scale{1};

  void Describe(Fields& fields);
  int parentIndex = -1;
};

/// A place in the draw order, held by a bone, that shows one attachment at a time.
struct SlotSetup {
  std::string bone;
  std::string attachment;  ///< Shown in the setup pose; empty shows nothing.
  Color color;

  void Describe(Fields& fields);
  int boneIndex = 0;
};

/// A sprite placed on its slot's bone.
struct Attachment {
  const Sprite* sprite = nullptr;
  Vec2 position{0};
  float rotation = 0;
  Vec2 scale{1};

  void Describe(Fields& fields);
};

/// Keys on a bone, relative to its setup: degrees added, art units added, a scale multiplied.
struct BoneTimeline {
  Keyframes<float> rotate;
  Keyframes<Vec2> translate;
  Keyframes<Vec2> scale;

  void Describe(Fields& fields);
  int bone = 0;
};

/// Keys on a slot: its colour, and which attachment it shows ("" for none).
struct SlotTimeline {
  Keyframes<Color> color;
  Keyframes<std::string> attachment;

  void Describe(Fields& fields);
  int slot = 0;
};

/// A named animation of a skeleton. Its events are names at times: `events: [[0.6, open]]`.
struct SkeletonClip {
  float length = 0;  ///< Seconds; else the last key's time.
  OrderedMap<std::string, BoneTimeline> bones;
  OrderedMap<std::string, SlotTimeline> slots;
  Keyframes<std::string> events;

  void Describe(Fields& fields);
  float duration = 0;  ///< `length`, or the last key's time.
};

/// A skeleton from `data/<name>.yaml`: bones, slots back to front, skins of attachments and animations.
///
///     bones: {root: {}, lid: {parent: root, position: [0, 60]}}
///     slots: {body: {bone: root, attachment: body}, lid: {bone: lid, attachment: lid}}
///     skins:
///       default: {body: {body: {sprite: chests/body}}, lid: {lid: {sprite: chests/lid}}}
///       Golden: {body: {body: {sprite: chests/golden_body}}}
///     animations:
///       Open: {bones: {lid: {rotate: [[0, 0], [0.3, 40, OutBack]]}}, events: [[0.2, open]]}
///
/// A skin needs only the attachments that it changes: the rest come from `default`.
struct SkeletonModel {
  using SkinSlots = OrderedMap<std::string, OrderedMap<std::string, Attachment>>;

  OrderedMap<std::string, BoneSetup> bones;
  OrderedMap<std::string, SlotSetup> slots;
  OrderedMap<std::string, SkinSlots> skins;
  OrderedMap<std::string, SkeletonClip> animations;

  void Describe(Fields& fields);

  int BoneIndex(std::string_view name) const;
  /// Null when neither the skin nor `default` has that attachment for the slot.
  const Attachment* FindAttachment(const SkinSlots* skin, std::string_view slot, std::string_view name) const;

  /// Turns names into indices, and fails at `file` on a name that is not there.
  void Resolve(const ContentNode& file);

  const SkinSlots* defaultSkin = nullptr;
};

/// Names the skeleton of `data/<name>.yaml`; all that name it share one.
void ReadValue(const FieldSource& source, const SkeletonModel*& model);

}  // namespace orvell
