/*
 * Reads clips from content and works out how long they last. A ClipReference either points to a
 * shared record or owns a clip written in place, and its users see no difference.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace orvell {

void ClipTrack::Describe(Fields& fields) {
  fields("position", position);
  fields("rotation", rotation);
  fields("scale", scale);
  fields("color", color);
  fields("alpha", alpha);
  fields("sprite", sprite);
  fields("active", active);
}

// A property without keys counts as 0, so the latest key of the others decides.
float ClipTrack::End() const {
  return std::max({position.End(), rotation.End(), scale.End(), color.End(), alpha.End(), sprite.End(), active.End()});
}

void AnimationClip::Describe(Fields& fields) {
  fields("length", length).NotNegative();
  fields("loop", loop);
  fields("tracks", tracks);
}

void AnimationClip::Check(Checks& checks) const { checks.That(!loop || Length() > 0, "a looping clip needs a length"); }

float AnimationClip::Length() const {
  // A written length wins even over later keys: with length 0.2 and a last key at 0.5, the clip
  // lasts 0.2 seconds.
  if (length > 0) return length;
  float end = 0;
  for (const auto& [path, track] : tracks) end = std::max(end, track.End());
  return end;
}

void ReadValue(const FieldSource& source, ClipReference& reference) {
  if (source.node.kind == ContentNode::Kind::Scalar) {
    const AnimationClip* shared = nullptr;
    ReadValue(source, shared);
    // The record lives as long as the content, as does every prototype that points to it.
    reference.clip = std::shared_ptr<const AnimationClip>(std::shared_ptr<void>(), shared);
  } else {
    // An inline clip has no record elsewhere, so the reference owns it.
    auto clip = std::make_shared<AnimationClip>();
    Fields::Read(source, *clip);
    reference.clip = std::move(clip);
  }
}

}  // namespace orvell
