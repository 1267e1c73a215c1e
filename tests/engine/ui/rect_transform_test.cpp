#include "engine/animation/tween.h"
#include "tests/engine/ui/ui_fixture.h"

namespace orvell::ui {
namespace {

using RectTransformTest = UiFixture;

constexpr const char* kPanels = R"(
Screen:
  Canvas: {}
  children:
    Panel:
      RectTransform: {size: [200, 100], position: [-100, 200]}
      children:
        Child: {RectTransform: {}}
    Other:
      RectTransform: {anchorMin: [1, 0], anchorMax: [1, 0], pivot: [1, 0], size: [100, 100], position: [-20, 20]}
)";

TEST_F(RectTransformTest, AnchorsPlaceAndSizeAChildWithinEachParent) {
  struct Case {
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Bounds inRoot;   // Canvas units from the top left, under the 540 x 960 root.
    Bounds inPanel;  // Under the 200 x 100 panel whose middle is at (170, 280).
  };
  const Case cases[] = {
      // Centred, fixed size.
      {Vec2(0.5F), Vec2(0.5F), Vec2(0.5F), {0, 0}, {40, 20}, {{250, 470}, {290, 490}}, {{150, 270}, {190, 290}}},
      // Top left corner, 10 in from each edge.
      {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {40, 20}, {{10, 10}, {50, 30}}, {{80, 240}, {120, 260}}},
      // Stretched with a margin of 10.
      {Vec2(0), Vec2(1), Vec2(0.5F), {0, 0}, {-20, -20}, {{10, 10}, {530, 950}}, {{80, 240}, {260, 320}}},
      // Stretched along the bottom, 30 high.
      {{0, 0}, {1, 0}, {0.5F, 0}, {0, 0}, {0, 30}, {{0, 930}, {540, 960}}, {{70, 300}, {270, 330}}},
  };
  Start(kPanels);
  SceneObject& screen = Spawn("Screen");
  SceneObject& panel = *screen.Find("Panel");
  RectTransform& child = RectOf(*screen.Find("Child"));
  for (const Case& c : cases) {
    for (SceneObject* parent : {&screen, &panel}) {
      child.Object().AttachTo(parent);
      child.SetAnchors(c.anchorMin, c.anchorMax);
      child.SetPivot(c.pivot);
      child.SetSizeDelta(c.size);
      child.SetAnchoredPosition(c.position);
      Frame();
      const Bounds wanted = parent == &screen ? c.inRoot : c.inPanel;
      const Bounds got = child.CanvasBounds();
      EXPECT_EQ(got.min, wanted.min) << c.anchorMin.x << "," << c.anchorMax.x << " under " << parent->name;
      EXPECT_EQ(got.max, wanted.max) << c.anchorMin.x << "," << c.anchorMax.x << " under " << parent->name;
    }
  }
}

TEST_F(RectTransformTest, AStretchedChildFollowsItsParentsNewSizeAtOnce) {
  Start(kPanels);
  SceneObject& screen = Spawn("Screen");
  RectTransform& child = RectOf(*screen.Find("Child"));
  child.SetAnchors(Vec2(0), Vec2(1));
  child.SetSizeDelta(Vec2(-20));
  RectOf(*screen.Find("Panel")).SetSize({300, 60});
  EXPECT_EQ(child.Size(), Vec2(280, 40));
  const Bounds got = child.CanvasBounds();
  EXPECT_EQ(got.min, Vec2(30, 260));
  EXPECT_EQ(got.max, Vec2(310, 300));
}

TEST_F(RectTransformTest, ReparentingKeepsThePlaceOnScreenAndThenTheNewAnchors) {
  Start(kPanels);
  SceneObject& screen = Spawn("Screen");
  SceneObject& coin = *screen.Find("Child");
  RectOf(coin).SetSizeDelta(Vec2(30));
  Frame();
  const Vec2 before = Centre(coin);
  SceneObject& other = *screen.Find("Other");  // Held to the bottom right corner.
  coin.SetParent(&other);
  Frame();
  EXPECT_EQ(Centre(coin), before);
  // Its new anchored position is measured from the new parent, so a tween to zero lands on that parent's middle.
  Tweens::Between(coin, RectOf(coin).AnchoredPosition(), Vec2(0), 0.5,
                  [&coin](Vec2 at) { RectOf(coin).SetAnchoredPosition(at); });
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(Centre(coin), Centre(other));
  // A move by the object's own transform becomes its anchored position too.
  coin.SetLocalPosition(coin.LocalPosition() + Vec2(5));
  EXPECT_EQ(RectOf(coin).AnchoredPosition(), Vec2(5, 5));
}

}  // namespace
}  // namespace orvell::ui
