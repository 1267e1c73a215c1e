#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/draw_placement.h"
#include "engine/animation/skeleton_model.h"
#include "engine/core/callback_list.h"
#include "engine/scene/tinted.h"

namespace orvell {

/// Poses and draws a `SkeletonModel`, in the world or on a canvas. Animations play on numbered tracks; each frame
/// the pose starts from the setup and the tracks apply in rising order, so a later track overrides what it keys.
/// Its colour tints every slot.
///
///     Skeleton: {model: boss_chest, skin: Wooden, animation: Idle, canvas: true, sortingLayer: UI}
class Skeleton : public Tinted {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void OnCreate() override;
  void OnAnimate() override;
  void OnDraw() override;
  /// Adds its slots to the draw list, for whatever draws it in its own way, as a canvas does its elements:
  /// `objectToCanvas` maps the object's own units (y up) onto the canvas.
  void Draw(const DrawKey& key, const Affine& objectToCanvas, Color tint) const;

  /// Replaces what the track plays, and drops what was queued on it. False for an unknown name, which changes nothing.
  bool SetAnimation(int track, std::string_view name, bool loop);
  /// Queues an animation after the track's last one, starting `delay` seconds after that one starts; a delay of zero
  /// or less counts from that one's end instead. On an empty track it starts `delay` seconds from now.
  bool AddAnimation(int track, std::string_view name, bool loop, float delay);
  void ClearTrack(int track);
  void ClearTracks();
  /// Null when the track plays nothing.
  const std::string* CurrentAnimation(int track) const;
  bool HasAnimation(std::string_view name) const { return model->animations.Find(name) != nullptr; }

  /// Another skeleton, in its setup pose with nothing playing; the skin is kept where the new one has it.
  void SetModel(const SkeletonModel& newModel);
  const SkeletonModel& Model() const { return *model; }

  /// Slots show the skin's attachments, and those of `default` where the skin has none. False for an unknown skin.
  bool SetSkin(std::string_view name);
  const std::string& Skin() const { return skin; }

  /// Poses it now rather than when the frame's animations run.
  void Apply();
  /// Where the bone is and how it is turned, in the plane of the object (the world, or the canvas).
  Affine BoneTransform(std::string_view bone) const;
  /// The attachment that the slot shows; empty for none.
  std::string_view SlotAttachment(std::string_view slot) const;

  /// With the track and the animation's name, at the end of each pass: once for one that does not loop, and at
  /// every loop for one that does.
  CallbackList<int, const std::string&> onComplete;
  /// With the track and the event's name, once per pass.
  CallbackList<int, const std::string&> onEvent;

  float timeScale = 1;
  bool realTime = false;
  DrawPlacement placement;

 private:
  struct Entry {
    const SkeletonClip* clip = nullptr;
    const std::string* name = nullptr;
    bool loop = false;
    float delay = 0;  ///< Before it starts: from now when it plays, else from the start of the entry before it.
    float time = 0;   ///< Since it started.
  };
  struct Track {
    Entry current;
    int changes = 0;  ///< Rises whenever `current` is replaced, so that a pass notices a handler that did it.
    std::vector<Entry> queue;
  };
  struct BonePose {
    Vec2 position;
    float rotation;
    Vec2 scale;
    Affine world;  ///< In skeleton space: art units, y up.
  };
  struct SlotPose {
    Color color;
    const std::string* attachment;
  };

  bool MakeEntry(std::string_view name, bool loop, float delay, Entry& entry) const;
  Track& TrackAt(int track);
  void Advance(int index, Track& track, float seconds);
  /// Hears the events and completions of [from, to); false once a handler has changed what the track plays.
  bool Pass(int index, Entry entry, float from, float to);
  void ToSetupPose();
  void EnsurePose();
  Affine SkeletonToPlane() const;

  const SkeletonModel* model = nullptr;
  std::string skin = "default";
  std::string animation;  ///< Played looping on track 0 from the start; none when empty.

  const SkeletonModel::SkinSlots* skinSlots = nullptr;
  std::vector<Track> tracks;
  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;
};

}  // namespace orvell
