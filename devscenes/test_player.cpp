#include "devscenes/test_player.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace orvell {
namespace {

const Registered<TestPlayer> kTestPlayer;

}  // namespace

void TestPlayer::OnFrame() {
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return;
  // The pointer is known only while it is down, as on a phone; the marker waits where it was last.
  for (const PointerEvent& event : Input::Current().Events()) {
    if (event.finger == 0 && event.kind != PointerEvent::Kind::Release) {
      Object().SetPosition(camera->CanvasToWorld(event.position));
    }
  }
}

}  // namespace orvell
