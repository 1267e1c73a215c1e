/*
 * Plays a skeleton's animations on tracks and turns them into bone and slot poses that are drawn
 * as sprites. Once a frame OnAnimate moves the tracks on, telling the handlers of events and
 * completions as it goes, and then Apply rebuilds the whole pose from the setup and the current
 * entries; Draw only reads that pose. The bones and slots vectors run parallel to the model's
 * maps, so an index found by the model fits both. Entries, slot poses and skinSlots point into the
 * model, which must outlive them.
 */
#include "engine/animation/skeleton.h"

#include <cmath>
#include <limits>

#include "engine/render/draw_list.h"
#include "engine/time/time.h"

namespace orvell {
namespace {

const Registered<Skeleton> kSkeleton;

}  // namespace

void Skeleton::Describe(Fields& fields) {
  fields("model", model);
  fields("skin", skin);
  fields("animation", animation);
  fields("timeScale", timeScale).NotNegative();
  fields("realTime", realTime);
  fields("color", color);
  placement.Describe(fields);
}

void Skeleton::Check(Checks& checks) const {
  // `default` passes without a lookup because SetSkin also takes it for a model that has no such
  // skin, leaving skinSlots null.
  checks.That(skin == "default" || model->skins.Find(skin) != nullptr, "the skeleton has no skin '" + skin + "'");
  checks.That(animation.empty() || HasAnimation(animation), "the skeleton has no animation '" + animation + "'");
}

void Skeleton::OnCreate() {
  EnsurePose();
  SetSkin(skin);
  if (!animation.empty()) SetAnimation(0, animation, true);
  Apply();
}

bool Skeleton::MakeEntry(std::string_view name, bool loop, float delay, Entry& entry) const {
  for (const auto& [key, clip] : model->animations) {
    if (key != name) continue;
    // A clip of zero duration is never marked as looping, since Pass divides by the duration and
    // Apply takes a remainder by it.
    entry = {&clip, &key, loop && clip.duration > 0, delay, 0};
    return true;
  }
  return false;
}

// Growing fills the gap up to the index with empty tracks and may move them all in memory, so a
// Track reference taken earlier must not be used after this call.
Skeleton::Track& Skeleton::TrackAt(int track) {
  if (static_cast<int>(tracks.size()) <= track) tracks.resize(track + 1);
  return tracks[track];
}

bool Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  Entry entry;
  if (!MakeEntry(name, loop, 0, entry)) return false;
  Track& target = TrackAt(track);
  target.queue.clear();
  target.current = entry;
  // Rises even when the same clip starts again, which comparing clips would miss, so a Pass that
  // is still calling handlers knows to stop.
  ++target.changes;
  return true;
}

bool Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay) {
  Entry entry;
  if (!MakeEntry(name, loop, delay, entry)) return false;
  Track& target = TrackAt(track);
  // An empty track has an empty queue as well, so the entry becomes the current one and waits out
  // its delay there. With no earlier clip to count back from, a negative delay becomes zero.
  if (target.current.clip == nullptr) {
    entry.delay = std::max(delay, 0.0F);
    target.current = entry;
    ++target.changes;
    return true;
  }
  const Entry& before = target.queue.empty() ? target.current : target.queue.back();
  // Stored delays count from the start of the entry before. A delay of -0.2 after a clip of 1
  // second becomes 0.8, so the new one starts 0.2 seconds before that clip ends, or before its
  // first pass ends if it loops.
  if (delay <= 0) entry.delay = before.clip->duration + delay;
  target.queue.push_back(entry);
  return true;
}

void Skeleton::ClearTrack(int track) {
  if (track >= static_cast<int>(tracks.size())) return;
  tracks[track].queue.clear();
  tracks[track].current = {};
  ++tracks[track].changes;
}

void Skeleton::ClearTracks() {
  for (int track = 0; track < static_cast<int>(tracks.size()); ++track) ClearTrack(track);
}

const std::string* Skeleton::CurrentAnimation(int track) const {
  return track < static_cast<int>(tracks.size()) ? tracks[track].current.name : nullptr;
}

void Skeleton::SetModel(const SkeletonModel& newModel) {
  model = &newModel;
  // The entries point at clips of the old model, so they go before anything is posed, and SetSkin
  // looks skinSlots up again. Apply also covers a new model with equal counts, for which
  // EnsurePose does nothing.
  ClearTracks();
  if (!SetSkin(skin)) SetSkin("default");
  EnsurePose();
  Apply();
}

bool Skeleton::SetSkin(std::string_view name) {
  const SkeletonModel::SkinSlots* found = model->skins.Find(name);
  if (found == nullptr && name != "default") return false;
  if (skin != name) skin = name;
  skinSlots = found;
  return true;
}

void Skeleton::OnAnimate() {
  const float seconds = (realTime ? Time::RealDelta() : Time::Delta()) * timeScale;
  // The size is read again on each turn because a handler may add tracks. Handlers run before
  // Apply, so the bones that they read still have the last pose, while an animation that they set
  // is posed in this same frame.
  for (int index = 0; index < static_cast<int>(tracks.size()); ++index) Advance(index, tracks[index], seconds);
  Apply();
}

void Skeleton::Advance(int index, Track& track, float seconds) {
  Entry& current = track.current;
  if (current.clip == nullptr) return;
  if (current.delay > 0) {
    current.delay -= seconds;
    if (current.delay > 0) return;
    // What is left of the step after the delay goes to the clip: a delay of 0.1 and a step of 0.25
    // leave -0.15, so the clip starts 0.15 seconds in.
    seconds = -current.delay;
    current.delay = 0;
  }
  const float from = current.time;
  current.time += seconds;
  if (seconds > 0 && !Pass(index, current, from, current.time)) return;
  // Handlers may have queued more on any track, which moves the tracks: reach this one by its index from here on.
  for (Track* self = &tracks[index]; !self->queue.empty() && self->current.time >= self->queue.front().delay;
       self = &tracks[index]) {
    // The next entry inherits the time by which its start was overshot: with a delay of 1 and the
    // current time at 1.05, it begins at 0.05. The loop goes on because a long step may pass the
    // start of the one after it too.
    Entry next = self->queue.front();
    self->queue.erase(self->queue.begin());
    next.time = self->current.time - next.delay;
    next.delay = 0;
    self->current = next;
    ++self->changes;
    if (next.time > 0 && !Pass(index, next, 0, next.time)) return;
  }
}

// The entry is taken by value because a handler may replace or move the original while this runs.
bool Skeleton::Pass(int index, Entry entry, float from, float to) {
  const int changes = tracks[index].changes;
  const float duration = entry.clip->duration;
  const auto unchanged = [&] { return !IsDestroyed() && tracks[index].changes == changes; };
  const auto hear = [&](float start, float end, bool completes) {
    for (const Keyframe<std::string>& event : entry.clip->events.Between(start, end)) {
      onEvent(index, event.value);
      if (!unchanged()) return false;
    }
    if (completes) onComplete(index, *entry.name);
    return unchanged();
  };
  // The spans are half-open, so an event at exactly the clip's last moment is only heard with an
  // end one float step later.
  const auto justPast = [](float end) { return std::nextafter(end, std::numeric_limits<float>::infinity()); };
  if (!entry.loop) {
    if (from > duration && from > 0) return true;
    // The test for zero lets a clip of zero duration complete on its first step, where `from <
    // duration` cannot hold.
    const bool completes = to >= duration && (from < duration || from == 0);
    return hear(from, to >= duration ? justPast(duration) : to, completes);
  }
  // Splits the step where passes end. For a clip of 1 second, 0.9 to 2.1 is heard as 0.9 to 1, 0
  // to 1 and 0 to 0.1, with two completions.
  for (float start = from; start < to;) {
    float passStart = std::floor(start / duration) * duration;
    // Where a pass ends exactly, rounding may put its start back into the pass before, which would never move on.
    if (passStart + duration <= start) passStart += duration;
    const float passEnd = passStart + duration;
    if (passEnd <= start) return true;  // Past what a float's precision can tell apart.
    const float end = std::min(to, passEnd);
    const bool completes = end >= passEnd;
    if (!hear(start - passStart, completes ? justPast(duration) : end - passStart, completes)) return false;
    start = end;
  }
  return true;
}

void Skeleton::EnsurePose() {
  if (bones.size() == model->bones.size() && slots.size() == model->slots.size()) return;
  bones.resize(model->bones.size());
  slots.resize(model->slots.size());
  ToSetupPose();
}

void Skeleton::ToSetupPose() {
  auto bone = bones.begin();
  for (const auto& [name, setup] : model->bones) *bone++ = {setup.position, setup.rotation, setup.scale, {}};
  auto slot = slots.begin();
  for (const auto& [name, setup] : model->slots) *slot++ = {setup.color, &setup.attachment};
}

void Skeleton::Apply() {
  EnsurePose();
  ToSetupPose();
  for (const Track& track : tracks) {
    const Entry& entry = track.current;
    if (entry.clip == nullptr || entry.delay > 0) continue;
    const float duration = entry.clip->duration;
    // A looping clip wraps, so 2.5 seconds into a clip of 1 second reads its keys at 0.5; any
    // other holds its last moment.
    const float at = entry.loop ? std::fmod(entry.time, duration) : std::min(entry.time, duration);
    auto setup = model->bones.begin();
    for (const auto& [name, timeline] : entry.clip->bones) {
      BonePose& pose = bones[timeline.bone];
      const BoneSetup& base = (setup + timeline.bone)->second;
      // Keys combine with the setup, not with the pose so far, so a later track replaces an
      // earlier one's value instead of adding to it.
      if (!timeline.rotate.IsEmpty()) pose.rotation = base.rotation + timeline.rotate.At(at);
      if (!timeline.translate.IsEmpty()) pose.position = base.position + timeline.translate.At(at);
      if (!timeline.scale.IsEmpty()) pose.scale = base.scale * timeline.scale.At(at);
    }
    for (const auto& [name, timeline] : entry.clip->slots) {
      SlotPose& pose = slots[timeline.slot];
      if (!timeline.color.IsEmpty()) pose.color = timeline.color.At(at);
      if (!timeline.attachment.IsEmpty()) pose.attachment = &timeline.attachment.At(at);
    }
  }
  auto setup = model->bones.begin();
  for (BonePose& pose : bones) {
    const Affine local = Affine::Of(pose.position, pose.rotation, pose.scale);
    const int parent = (setup++)->second.parentIndex;
    // Resolve wants a parent listed before its children, so the parent's world transform is
    // already the new one here.
    pose.world = parent < 0 ? local : bones[parent].world * local;
  }
}

Affine Skeleton::SkeletonToPlane() const {
  const float unit = placement.canvas ? 1 : 1 / Sprite::kArtUnitsPerWorldUnit;
  return {{unit, 0}, {0, unit}, {0, 0}};
}

Affine Skeleton::BoneTransform(std::string_view bone) const {
  const int index = model->BoneIndex(bone);
  // An unknown bone, or a skeleton that has not been posed yet, gives the object's own transform.
  if (index < 0 || index >= static_cast<int>(bones.size())) return Object().World();
  return Object().World() * SkeletonToPlane() * bones[index].world;
}

std::string_view Skeleton::SlotAttachment(std::string_view slot) const {
  auto pose = slots.begin();
  for (const auto& [name, setup] : model->slots) {
    if (name == slot) return pose != slots.end() ? std::string_view(*pose->attachment) : setup.attachment;
    ++pose;
  }
  return {};
}

void Skeleton::OnDraw() {
  const std::optional<Affine> planeToCanvas = placement.PlaneToCanvas();
  if (planeToCanvas) Draw(placement.Key(Object()), *planeToCanvas * Object().World(), kWhite);
}

void Skeleton::Draw(const DrawKey& key, const Affine& objectToCanvas, Color tint) const {
  if (color.a * tint.a <= 0) return;
  const Affine toPlane = objectToCanvas * SkeletonToPlane();
  auto pose = slots.begin();
  for (const auto& [name, setup] : model->slots) {
    // Steps on before anything can be skipped, so that the pose stays level with the model's slot.
    const SlotPose& slot = *pose++;
    if (slot.attachment->empty()) continue;
    // Looked up at each draw, so a change of skin shows without another Apply.
    const Attachment* attachment = model->FindAttachment(skinSlots, name, *slot.attachment);
    if (attachment == nullptr || attachment->sprite == nullptr) continue;
    const Affine place = Affine::Of(attachment->position, attachment->rotation, attachment->scale);
    DrawList::Current().AddSprite(key, *attachment->sprite,
                                  toPlane * bones[setup.boneIndex].world * place * DrawPlacement::kArtDown,
                                  tint * color * slot.color);
  }
}

}  // namespace orvell
