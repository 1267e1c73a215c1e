/*
 * Describes a group's settings and answers whether buttons at an object may respond.
 */
#include "engine/ui/canvas_group.h"

#include "engine/content/fields.h"

namespace orvell::ui {

const Registered<CanvasGroup> kCanvasGroup;

void CanvasGroup::Describe(Fields& fields) {
  fields("alpha", color.a);
  fields("interactable", interactable);
  fields("blocksTaps", blocksTaps);
}

bool IsInteractableAt(const SceneObject& object) {
  // Starts at the object itself, so a group beside the button counts too; a group that is not
  // running is passed over.
  for (const SceneObject* at = &object; at != nullptr; at = at->Parent()) {
    const auto* group = at->Get<CanvasGroup>();
    if (group != nullptr && group->IsRunning() && !group->interactable) return false;
  }
  return true;
}

}  // namespace orvell::ui
