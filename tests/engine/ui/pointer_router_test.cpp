#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/content/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_router.h"
#include "tests/engine/ui/ui_fixture.h"

namespace orvell::ui {
namespace {

/// Hears one finger as the joystick does, and writes down what it heard.
class Stick : public Component, public PointerListener {
 public:
  bool OnPointerDown(const Pointer& pointer) override {
    heard.push_back(fmt::format("down {} {},{}", pointer.finger, pointer.position.x, pointer.position.y));
    return true;
  }
  void OnPointerDrag(const Pointer& pointer) override {
    heard.push_back(fmt::format("drag {} {},{}", pointer.finger, pointer.position.x, pointer.position.y));
  }
  void OnPointerUp(const Pointer& pointer) override { heard.push_back(fmt::format("up {}", pointer.finger)); }

  std::vector<std::string> heard;
};

const Registered<Stick> kStick;

// Left's middle is at (120, 480), Right's at (420, 480); the stick takes the bottom 30 % of the screen.
constexpr const char* kMenu = R"(
Menu:
  Canvas: {}
  children:
    Left: {RectTransform: {size: [120, 80], position: [-150, 0]}, Image: {}, Button: {}}
    Right: {RectTransform: {size: [120, 80], position: [150, 0]}, Image: {}, Button: {}}
    Small: {RectTransform: {size: [30, 30], position: [0, 300]}, Image: {}, Button: {}}
    Stick: {RectTransform: {anchorMin: 0, anchorMax: [1, 0.3], size: 0}, Image: {color: ffffff00}, Stick: {}}
    Shade:
      CanvasGroup: {}
      RectTransform: {anchorMin: 0, anchorMax: 1, size: 0}
      children:
        Popup: {active: false, RectTransform: {anchorMin: 0, anchorMax: 1, size: 0}, Image: {color: 00000080}}
)";

constexpr Vec2 kLeft{120, 480};
constexpr Vec2 kRight{420, 480};
constexpr Vec2 kEmpty{270, 100};

class PointerRouterTest : public UiFixture {
 protected:
  void SetUp() override {
    Start(kMenu);
    menu = &Spawn("Menu");
    for (const char* name : {"Left", "Right", "Small"}) {
      Button& button = *menu->Find(name)->Get<Button>();
      button.onClick.Add(button, [this, name] { clicks.emplace_back(name); });
    }
    Frame();
  }

  SceneObject& Popup() { return *menu->Find("Popup"); }
  Stick& TheStick() { return *menu->Find("Stick")->Get<Stick>(); }

  SceneObject* menu = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(PointerRouterTest, TwoFingersKeepTheirTargetsWhenAScreenOpensMidPress) {
  Press(kLeft, 0);
  Press({270, 800}, 1);
  EXPECT_TRUE(menu->Find("Left")->Get<Button>()->IsHeld());
  Popup().SetActive(true);
  Move({300, 820}, 1);
  Release(kLeft, 0);  // On the popup now, which covers the button.
  Release({300, 820}, 1);
  EXPECT_EQ(TheStick().heard, (std::vector<std::string>{"down 1 270,800", "drag 1 300,820", "up 1"}));
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(menu->Find("Left")->Get<Button>()->IsHeld());

  Popup().SetActive(false);
  Tap(kLeft);
  EXPECT_EQ(clicks, std::vector<std::string>{"Left"});
}

TEST_F(PointerRouterTest, AReleaseClicksOnlyTheButtonThatItsPressPressed) {
  // Pressed on Right, let go on Left.
  Press(kRight);
  Move(kLeft);
  EXPECT_FALSE(menu->Find("Right")->Get<Button>()->IsHeld());  // It rises when the finger leaves it.
  Release(kLeft);
  // Pressed on nothing, let go on Right.
  Press(kEmpty);
  Move(kRight);
  Release(kRight);
  // Pressed on Left, away and back again: that is still a click.
  Press(kLeft);
  Move(kEmpty);
  Move(kLeft);
  Release(kLeft);
  EXPECT_EQ(clicks, std::vector<std::string>{"Left"});
  // Down again without having been let go, as when the window lost the finger: the first press ends unclicked.
  Press(kLeft);
  Press(kRight);
  EXPECT_FALSE(menu->Find("Left")->Get<Button>()->IsHeld());
  Release(kRight);
  EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Right"}));
}

TEST_F(PointerRouterTest, AButtonSinksWhileHeldAndTakesTapsOnAtLeastSixtyUnits) {
  const Button& left = *menu->Find("Left")->Get<Button>();
  Press(kLeft);
  EXPECT_EQ(left.SinkDepth(), left.sink);
  Release(kLeft);
  EXPECT_EQ(left.SinkDepth(), 0);
  // Small is 30 across, its middle at (270, 180).
  Tap({270 + 28, 180});
  Tap({270 + 32, 180});
  EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Small"}));
}

TEST_F(PointerRouterTest, ACanvasGroupBlocksOrPassesTapsAndSilencesItsButtons) {
  CanvasGroup& shade = *menu->Find("Shade")->Get<CanvasGroup>();
  Popup().SetActive(true);
  Tap(kLeft);
  EXPECT_EQ(ButtonAt(kLeft), nullptr);
  shade.blocksTaps = false;  // A fading popup that lets taps through.
  Tap(kLeft);
  EXPECT_EQ(clicks, std::vector<std::string>{"Left"});

  Popup().SetActive(false);
  SceneObject& right = *menu->Find("Right");
  right.AttachTo(&shade.Object());
  shade.interactable = false;
  Tap(kRight);
  EXPECT_EQ(clicks.size(), 1U);
  EXPECT_EQ(ButtonAt(kRight), nullptr);
  std::vector<std::string> listed;
  for (const TappableButton& button : TappableButtons()) listed.push_back(button.name);
  EXPECT_EQ(listed, (std::vector<std::string>{"Left", "Small"}));
}

TEST_F(PointerRouterTest, ASubCanvasLiftsAButtonAboveABackdropForTapsAndDrawing) {
  Popup().SetActive(true);
  SceneObject& left = *menu->Find("Left");
  Canvas& lift = left.Add<Canvas>();
  lift.overrideSorting = true;
  lift.sortingLayer = SortingLayer::Named("UI");
  lift.sortingOrder = 2;
  EXPECT_EQ(ButtonAt(kRight), nullptr);
  ASSERT_EQ(ButtonAt(kLeft), left.Get<Button>());
  const auto listed = TappableButtons();
  ASSERT_EQ(listed.size(), 1U);
  EXPECT_EQ(listed[0].name, "Left");
  EXPECT_EQ(listed[0].area.min, Vec2(60, 440));
  EXPECT_EQ(listed[0].area.max, Vec2(180, 520));
  Tap(kLeft);
  EXPECT_EQ(clicks, std::vector<std::string>{"Left"});
  // Drawn last: the lifted button is the last white quad, after the dark popup.
  const std::vector<DrawVertex>& drawn = DrawList::Current().Vertices();
  ASSERT_FALSE(drawn.empty());
  EXPECT_EQ(drawn.back().color, kWhite);
  EXPECT_EQ(drawn.back().position, Vec2(60, 520));

  lift.SetEnabled(false);
  Tap(kLeft);
  EXPECT_EQ(clicks.size(), 1U);
}

}  // namespace
}  // namespace orvell::ui
