/*
 * Binds a tutorial step's members to their names in content; `TextKey` must hold text, while the
 * two scene references are optional and otherwise stay null.
 */
#include "gameplay/tutorial/tutorial_step.h"

#include "engine/content/fields.h"
#include "engine/ui/button.h"

namespace orvell {

void TutorialStep::Describe(Fields& fields) {
  fields("showBlackBG", showBlackBG);
  fields("WaitCondition", WaitCondition);
  fields("overideAnchor", overideAnchor);
  fields("anchor", anchor);
  fields("targetAnchor", targetAnchor).Optional();
  fields("interactButton", interactButton).Optional();
  fields("TextKey", TextKey).NotEmpty();
  fields("activeHand", activeHand);
  fields("hideOnClick", hideOnClick);
}

}  // namespace orvell
