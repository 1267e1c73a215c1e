#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "tests/engine/ui/ui_fixture.h"

namespace orvell::ui {
namespace {

// A viewport of 200 x 200 with its top left at (170, 380), over a grid of two columns of 100 x 100 cells.
constexpr const char* kList = R"(
Cell: {RectTransform: {}, Image: {}, Button: {}}
Screen:
  Canvas: {}
  children:
    View:
      RectTransform: {size: [200, 200]}
      Image: {color: 00000000}
      RectClip: {}
      ScrollView: {content: Content}
      children:
        Content:
          RectTransform: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], size: [0, 0]}
          GridLayout: {cellSize: [100, 100], columns: 2}
)";

class ScrollViewTest : public UiFixture {
 protected:
  void SetUp() override {
    Start(kList);
    SceneObject& screen = Spawn("Screen");
    view = screen.Find("View")->Get<ScrollView>();
    for (int i = 0; i < 10; ++i) {
      Button& cell = Instantiate(content->FindTemplate<Button>("Cell"), screen.Find("Content"));
      cell.Object().name = "Cell" + std::to_string(i);
      cell.onClick.Add(cell, [this, i] { clicks.push_back(i); });
    }
    Frame();
  }

  float Scrolled() { return RectOf(view->content->Object()).AnchoredPosition().y; }

  ScrollView* view = nullptr;
  std::vector<int> clicks;
};

TEST_F(ScrollViewTest, AGridFillsRowsFromTheTopLeftAndGrowsToHoldThem) {
  EXPECT_EQ(RectOf(view->content->Object()).Size(), Vec2(200, 500));
  SceneObject& content = view->content->Object();
  const Bounds third = RectOf(*content.Children()[3]).CanvasBounds();  // Second row, second column.
  EXPECT_EQ(third.min, Vec2(270, 480));
  EXPECT_EQ(third.max, Vec2(370, 580));
}

TEST_F(ScrollViewTest, ADragScrollsNoFartherThanTheContentAndCancelsTheCellsClick) {
  Press({220, 560});  // Cell 2.
  Move({220, 500});
  Move({220, 410});
  EXPECT_NEAR(Scrolled(), 150, 1);
  Release({220, 410});
  EXPECT_TRUE(clicks.empty());
  for (int i = 0; i < 60; ++i) Frame();  // It glides on after the release, and stops at the bottom.
  EXPECT_GT(Scrolled(), 150);
  EXPECT_LE(Scrolled(), 300);
  Press({220, 400});
  Move({220, 0});
  EXPECT_EQ(Scrolled(), 300);
  Move({220, 1000});
  EXPECT_EQ(Scrolled(), 0);
  Release({220, 1000});
}

TEST_F(ScrollViewTest, OnlyTheCellsInsideTheViewportTakeTaps) {
  Tap({220, 430});  // Cell 0.
  Tap({220, 640});  // Cell 4 lies here, below the viewport.
  view->SetVerticalPosition(1);
  Frame();
  EXPECT_NEAR(view->VerticalPosition(), 1, 1e-4);
  Tap({320, 530});  // Cell 9 has scrolled up to the viewport's bottom right.
  EXPECT_EQ(clicks, (std::vector<int>{0, 9}));
}

}  // namespace
}  // namespace orvell::ui
