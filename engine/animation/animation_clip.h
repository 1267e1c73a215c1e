#pragma once

#include <memory>
#include <string>

#include "engine/animation/keyframes.h"
#include "engine/core/ordered_map.h"
#include "engine/render/sprite.h"

namespace orvell {

/// What a clip keys on one object: its local transform, the colour of its `Tinted`, the sprite of its
/// `SpriteHolder`, and whether it is active. Unkeyed properties are left alone.
struct ClipTrack {
  Keyframes<Vec2> position;
  Keyframes<float> rotation;  ///< Degrees.
  Keyframes<Vec2> scale;      ///< `1` stands for `[1, 1]`.
  Keyframes<Color> color;
  Keyframes<float> alpha;  ///< Of the colour alone, so that a fade keeps its tint.
  Keyframes<const Sprite*> sprite;
  Keyframes<bool> active;

  void Describe(Fields& fields);
  float End() const;
};

/// A state of an `Animator`. Tracks are keyed by the path from the animator's object: `Panel/Title`, or `.` for the
/// object itself.
///
///     Open:
///       length: 0.2                      # Else the last key's time.
///       tracks:
///         Panel: {scale: [[0, 0.6], [0.2, 1, OutBack]], alpha: [[0, 0], [0.15, 1]]}
struct AnimationClip {
  float length = 0;  ///< Seconds.
  bool loop = false;
  OrderedMap<std::string, ClipTrack> tracks;

  void Describe(Fields& fields);
  void Check(Checks& checks) const;
  float Length() const;
};

/// A clip written in place, or, given as a name, the shared one in `data/<name>.yaml`, so that many animators can
/// play one pop-in.
struct ClipReference {
  std::shared_ptr<const AnimationClip> clip;
};

void ReadValue(const FieldSource& source, ClipReference& reference);

}  // namespace orvell
