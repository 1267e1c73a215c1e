#pragma once

namespace orvell {

class SceneObject;

/// Takes every pooled object below `holder` out to the top of the scene, giving back those still in play, so that
/// destroying the holder leaves the pools whole.
void GiveBackPooled(SceneObject& holder);

}  // namespace orvell
