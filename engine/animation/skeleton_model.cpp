/*
 * Reads a skeleton from content and prepares it for playing. The Describe methods take in what was
 * written, then Resolve turns names into positions in the ordered maps and works out how long each
 * clip lasts. Skeleton indexes its pose vectors with those positions, so the order of bones and
 * slots must not change afterwards. ReadValue does this once for a record and gives later readers
 * the same model.
 */
#include "engine/animation/skeleton_model.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/content/content_node.h"

namespace orvell {
namespace {

// Picks the node that an error should point at, falling back to the whole file where the section
// or the name is not found.
const ContentNode& Entry(const ContentNode& file, std::string_view section, std::string_view name) {
  const ContentNode* found = file.Find(section);
  if (found != nullptr) found = found->Find(name);
  return found != nullptr ? *found : file;
}

template <class T>
int IndexOf(const OrderedMap<std::string, T>& map, std::string_view name) {
  int index = 0;
  for (const auto& entry : map) {
    if (entry.first == name) return index;
    ++index;
  }
  return -1;
}

}  // namespace

void BoneSetup::Describe(Fields& fields) {
  fields("parent", parent);
  fields("position", position);
  fields("rotation", rotation);
  fields("scale", scale);
}

void SlotSetup::Describe(Fields& fields) {
  fields("bone", bone).Required();
  fields("attachment", attachment);
  fields("color", color);
}

void Attachment::Describe(Fields& fields) {
  fields("sprite", sprite);
  fields("position", position);
  fields("rotation", rotation);
  fields("scale", scale);
}

void BoneTimeline::Describe(Fields& fields) {
  fields("rotate", rotate);
  fields("translate", translate);
  fields("scale", scale);
}

void SlotTimeline::Describe(Fields& fields) {
  fields("color", color);
  fields("attachment", attachment);
}

void SkeletonClip::Describe(Fields& fields) {
  fields("length", length).NotNegative();
  fields("bones", bones);
  fields("slots", slots);
  fields("events", events);
}

void SkeletonModel::Describe(Fields& fields) {
  fields("bones", bones).NotEmpty();
  fields("slots", slots);
  fields("skins", skins);
  fields("animations", animations);
}

int SkeletonModel::BoneIndex(std::string_view name) const { return IndexOf(bones, name); }

const Attachment* SkeletonModel::FindAttachment(const SkinSlots* skin, std::string_view slot,
                                                std::string_view name) const {
  // The skin goes first, so it overrides `default` one attachment at a time rather than a whole
  // slot at a time. Either pointer may be null.
  for (const SkinSlots* source : {skin, defaultSkin}) {
    if (source == nullptr) continue;
    if (const auto* attachments = source->Find(slot)) {
      if (const Attachment* found = attachments->Find(name)) return found;
    }
  }
  return nullptr;
}

void SkeletonModel::Resolve(const ContentNode& file) {
  int index = 0;
  for (auto& [name, bone] : bones) {
    bone.parentIndex = bone.parent.empty() ? -1 : BoneIndex(bone.parent);
    // Refusing a parent at or after the bone's own index rules out cycles and lets Skeleton::Apply
    // place the bones in a single pass. If bone 0 names bone 1, it fails because 1 >= 0.
    if (!bone.parent.empty() && (bone.parentIndex < 0 || bone.parentIndex >= index)) {
      Entry(file, "bones", name).Fail(fmt::format("the parent '{}' must be a bone listed before it", bone.parent));
    }
    ++index;
  }
  // Has to be set before the slots are checked, as FindAttachment reads it. It points into this
  // model's own map, so a copy of the model would still point into the original.
  defaultSkin = skins.Find("default");
  for (auto& [name, slot] : slots) {
    slot.boneIndex = BoneIndex(slot.bone);
    if (slot.boneIndex < 0) Entry(file, "slots", name).Fail(fmt::format("there is no bone '{}'", slot.bone));
    const std::string& slotName = name;  // A lambda may not name a structured binding in every compiler.
    const std::string& attachment = slot.attachment;
    // One skin that has the attachment is enough; under another skin the lookup may find none, and
    // drawing skips the slot.
    const bool shown = std::ranges::any_of(
        skins, [&](const auto& skin) { return FindAttachment(&skin.second, slotName, attachment) != nullptr; });
    if (!slot.attachment.empty() && !shown) {
      Entry(file, "slots", name).Fail(fmt::format("no skin has the attachment '{}'", slot.attachment));
    }
  }
  for (const auto& [skinName, skin] : skins) {
    for (const auto& [slotName, attachments] : skin) {
      if (IndexOf(slots, slotName) < 0)
        Entry(file, "skins", skinName).Fail(fmt::format("there is no slot '{}'", slotName));
    }
  }
  for (auto& [name, clip] : animations) {
    const ContentNode& where = Entry(file, "animations", name);
    clip.duration = clip.length;
    for (auto& [boneName, timeline] : clip.bones) {
      timeline.bone = BoneIndex(boneName);
      if (timeline.bone < 0) where.Fail(fmt::format("there is no bone '{}'", boneName));
      // The written length acts as a minimum: 0.5 with a last bone key at 0.8 gives a duration of
      // 0.8.
      clip.duration = std::max({clip.duration, timeline.rotate.End(), timeline.translate.End(), timeline.scale.End()});
    }
    for (auto& [slotName, timeline] : clip.slots) {
      timeline.slot = IndexOf(slots, slotName);
      if (timeline.slot < 0) where.Fail(fmt::format("there is no slot '{}'", slotName));
      clip.duration = std::max({clip.duration, timeline.color.End(), timeline.attachment.End()});
    }
    // Events stretch the clip only when no length is written: with keys that end at 0.3 and an
    // event at 0.4, the duration becomes 0.4.
    if (clip.length == 0) clip.duration = std::max(clip.duration, clip.events.End());
  }
}

void ReadValue(const FieldSource& source, const SkeletonModel*& model) {
  std::shared_ptr<void>& slot = source.RecordSlot(typeid(SkeletonModel));
  if (!slot) {
    auto made = std::make_shared<SkeletonModel>();
    const ContentNode& file = source.RecordFile();
    Fields::Read({file, source.content, source.builder, nullptr}, *made);
    made->Resolve(file);
    // Filled only after Resolve, so a model without its indices is not shared. Only the pointer
    // moves; the model stays in place, which keeps defaultSkin valid.
    slot = std::move(made);
  }
  model = static_cast<const SkeletonModel*>(slot.get());
}

}  // namespace orvell
