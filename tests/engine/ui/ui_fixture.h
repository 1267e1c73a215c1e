#pragma once

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/engine_fixture.h"

namespace orvell::ui {

/// An engine with canvas templates, and a finger to tap them with. Points are canvas units from the top left.
class UiFixture : public EngineFixture {
 protected:
  /// With the game's built art, so that templates can name its sprites.
  void StartWithArt(const std::string& templates) {
    engine.reset();
    const Content::Files files{
        {"settings.yaml", "sortingLayers: [Default, UI]\ncontactLayers: {Default: []}\nscenes: []"},
        {"templates/test.yaml", templates}};
    content = std::make_shared<const Content>(files, ORVELL_ASSET_DIR);
    engine.emplace(EngineSetup{.content = content, .seed = 1});
  }

  void Frame() { engine->Frame(1.0 / 60); }

  void Press(Vec2 at, int finger = 0) {
    Input::Current().Press(finger, at);
    Frame();
  }
  void Move(Vec2 to, int finger = 0) {
    Input::Current().Move(finger, to);
    Frame();
  }
  void Release(Vec2 at, int finger = 0) {
    Input::Current().Release(finger, at);
    Frame();
  }
  void Tap(Vec2 at) {
    Press(at);
    Release(at);
  }

  static RectTransform& RectOf(SceneObject& object) { return *object.Get<RectTransform>(); }
  static Vec2 Centre(SceneObject& object) { return RectOf(object).CanvasBounds().Centre(); }
};

}  // namespace orvell::ui
