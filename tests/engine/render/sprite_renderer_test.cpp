/*
 * Runs whole frames over sprite renderers and reads what they left in the current draw list: the
 * batches tell the order, the vertices tell the place and the part of the picture. A change to a
 * renderer is seen only after another frame, which the helpers that read the list run before they
 * look. Other tests load renderers from content text and from an atlas written to disk, where a
 * wrong field must fail with the file and line it stands on. The last one measures a crowd, which
 * must share one batch and allocate nothing once warm.
 */
#include "engine/render/sprite_renderer.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sprite.h"
#include "engine/render/textures.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/expect_error.h"
#include "tests/support/test_atlas.h"
#include "tools/playtest/allocation_count.h"

namespace orvell {
namespace {

using testing::ElementsAre;

MATCHER_P(Near, expected, "") { return Distance(arg, expected) < 1e-3F; }

/// The values that the list takes, each once, in rising order.
std::vector<float> Distinct(std::vector<float> values) {
  // Rounding to thousandths lets values that differ only by float error count as one. Sorting must
  // come before unique, which drops only neighbours that are equal.
  for (float& value : values) value = std::round(value * 1000) / 1000;
  std::ranges::sort(values);
  values.erase(std::unique(values.begin(), values.end()), values.end());
  return values;
}

/// A camera at the origin that shows a hundred canvas units to the world unit, so that one art unit is one canvas
/// unit, and the origin lies at the middle of the canvas.
class SpriteRendererTest : public EngineFixture {
 protected:
  static constexpr Vec2 kMiddle{270, 480};

  void SetUp() override {
    Start();
    CreateObject("Camera").Add<Camera>().halfHeight = 4.8F;
  }

  /// Each sprite has a texture of its own, so that the batches tell the order they were drawn in.
  SpriteRenderer& Draw(std::string_view layer, int order, TextureId texture, SceneObject* parent = nullptr) {
    auto& renderer = CreateObject("Sprite", parent).Add<SpriteRenderer>();
    // The renderer keeps a plain pointer, so each sprite has its own allocation: the vector may
    // move its elements as it grows, but the sprites stay where they are.
    sprites.push_back(std::make_unique<Sprite>(Sprite{.texture = texture, .uv = {{0, 0}, {1, 1}}, .size = {10, 10}}));
    renderer.sprite = sprites.back().get();
    if (!layer.empty()) renderer.sortingLayer = SortingLayer::Named(layer);
    renderer.sortingOrder = order;
    return renderer;
  }

  // Gives one entry for each batch, not for each sprite: neighbours that share a texture would
  // show up once. It tells the sorting order only while the sprites overlap, since drawings that
  // lie apart may be moved to join a batch.
  std::vector<TextureId> DrawnTextures() {
    Run(1.0 / 60);
    std::vector<TextureId> drawn;
    for (const DrawBatch& batch : DrawList::Current().Batches()) drawn.push_back(batch.texture);
    return drawn;
  }

  // Four corners for each sprite, from the top left round by the top right, in canvas units with y
  // running down.
  std::vector<Vec2> Corners() {
    Run(1.0 / 60);
    std::vector<Vec2> corners;
    for (const DrawVertex& vertex : DrawList::Current().Vertices()) corners.push_back(vertex.position);
    return corners;
  }

  std::vector<std::unique_ptr<Sprite>> sprites;
};

TEST_F(SpriteRendererTest, DrawingsSortByLayerThenOrderAndAGroupSortsItsMembersAsOne) {
  Draw("Object", -50, 1);
  Draw("", 5, 2);  // Left out, the layer is "Default".
  Draw("Default", -3, 3);
  Draw("Default", 5, 4);  // A tie keeps the order in which they were drawn.
  SceneObject& vehicle = CreateObject("Vehicle");
  auto& group = vehicle.Add<SortingGroup>();
  group.sortingLayer = SortingLayer::Named("Default");
  group.sortingOrder = 1;
  Draw("UI", 100, 5, &vehicle);
  Draw("BackGround", -100, 6, &vehicle);
  // The group stands in Default at order 1, between -3 and 5, and brings both its members there.
  // The members' own layers count only inside it, so 6 in BackGround comes before 5 in UI. Object
  // lies after Default, which puts 1 last in spite of its order of -50.
  EXPECT_THAT(DrawnTextures(), ElementsAre(3, 6, 5, 2, 4, 1));

  group.SetEnabled(false);
  // Without the group its members sort by their own layers among all the others, so 6 goes to the
  // very front of the list and 5 to its end.
  EXPECT_THAT(DrawnTextures(), ElementsAre(6, 3, 2, 4, 1, 5));
}

TEST_F(SpriteRendererTest, ContentNamesLayersAndSprites) {
  Start(R"(
Thing: {SpriteRenderer: {sortingLayer: UI, sortingOrder: 7, flipX: true, drawMode: Sliced, size: [2, 1]}})");
  const auto& renderer = *content->FindTemplate<SpriteRenderer>("Thing");
  EXPECT_EQ(renderer.sortingLayer.index, 3);
  EXPECT_EQ(renderer.sortingOrder, 7);
  EXPECT_TRUE(renderer.flipX);
  EXPECT_EQ(renderer.drawMode, SpriteRenderer::DrawMode::Sliced);

  const std::pair<std::string, std::string> cases[] = {
      {"sortingLayer: Sky", "there is no sorting layer 'Sky'"},
      {"sprite: enemies/nobody", "there is no sprite 'enemies/nobody'"},
      {"size: [0, 1]", "'size' must be positive"},
  };
  // The field lands on the third line of the text, which is the line the message must name. The
  // capture gives the structured binding a name of its own, as C++17 does not let a lambda capture
  // one directly.
  for (const auto& [field, message] : cases) {
    ExpectError<ContentError>([&field = field] { ContentOf("Thing:\n  SpriteRenderer:\n    " + field); },
                              "templates/test.yaml:3: " + message);
  }
}

TEST_F(SpriteRendererTest, ContentNamesTheAtlasesSpritesAndTheirPagesAreTextures) {
  // The process number keeps two runs at the same time out of each other's folder.
  const std::filesystem::path assets =
      std::filesystem::temp_directory_path() / ("sprite-renderer-test-" + std::to_string(getpid()));
  WriteAtlas(assets, {{"things/box", {20, 10}, 0xff0000ff}, {"things/panel", {30, 30}, 0xffff0000, {8, 8, 8, 8}}});
  Content::Files files;
  files["settings.yaml"] = "sortingLayers: [Default]\ncontactLayers: {Default: []}\nscenes: []";
  files["templates/test.yaml"] =
      "Box: {SpriteRenderer: {sprite: things/box}}\n"
      "Panel: {SpriteRenderer: {sprite: things/panel, drawMode: Sliced}}\n";
  content = std::make_shared<const Content>(files, assets);
  engine.reset();
  engine.emplace(EngineSetup{.content = content});
  const Sprite& box = *content->FindTemplate<SpriteRenderer>("Box")->sprite;
  EXPECT_EQ(box.name, "things/box");
  EXPECT_EQ(box.pivot, Vec2(10, 5));
  // The uv area is in fractions of the page, so its centre times the page's size is a pixel well
  // inside the box, wherever the atlas put it.
  const Image& page = Textures::Current().Pixels(box.texture);
  EXPECT_EQ(
      page.At(static_cast<int>(box.uv.Centre().x * page.width), static_cast<int>(box.uv.Centre().y * page.height)),
      0xff0000ff);
  EXPECT_TRUE(content->FindTemplate<SpriteRenderer>("Panel")->sprite->IsSliced());

  // The box was written without borders, so slicing it must fail while the content is being built.
  files["templates/test.yaml"] = "Box: {SpriteRenderer: {sprite: things/box, drawMode: Sliced}}";
  ExpectError<ContentError>([&] { std::make_shared<const Content>(files, assets); },
                            "templates/test.yaml:1: a sliced drawing needs a sprite with borders");
  std::filesystem::remove_all(assets);
}

TEST_F(SpriteRendererTest, ASpriteStandsOnItsPivotAndMirrorsAboutIt) {
  SpriteRenderer& renderer = Draw("", 0, 1);
  sprites[0]->size = {40, 20};
  sprites[0]->pivot = {10, 5};
  EXPECT_THAT(Corners(), ElementsAre(Near(kMiddle + Vec2(-10, -5)), Near(kMiddle + Vec2(30, -5)),
                                     Near(kMiddle + Vec2(30, 15)), Near(kMiddle + Vec2(-10, 15))));
  renderer.flipX = true;
  // The pivot stays put and the sides change places: 10 to the left and 30 to the right become 30
  // and 10.
  EXPECT_THAT(Corners(), ElementsAre(Near(kMiddle + Vec2(-30, -5)), Near(kMiddle + Vec2(10, -5)),
                                     Near(kMiddle + Vec2(10, 15)), Near(kMiddle + Vec2(-30, 15))));
  EXPECT_EQ(DrawList::Current().Vertices()[0].uv, Vec2(1, 0));  // The picture's right edge is now on the left.
  renderer.flipX = false;
  renderer.flipY = true;
  EXPECT_THAT(Corners(), ElementsAre(Near(kMiddle + Vec2(-10, -15)), Near(kMiddle + Vec2(30, -15)),
                                     Near(kMiddle + Vec2(30, 5)), Near(kMiddle + Vec2(-10, 5))));
  renderer.Object().SetLocalScale(2);
  renderer.Object().SetPosition({1, 1});
  renderer.flipY = false;
  // One world unit right and up is (100, -100) on the canvas. Doubled, the sprite reaches from -20
  // to 60 and from -10 to 30 about its pivot, hence 80 to 160 and -110 to -70.
  EXPECT_THAT(Corners(), ElementsAre(Near(kMiddle + Vec2(80, -110)), Near(kMiddle + Vec2(160, -110)),
                                     Near(kMiddle + Vec2(160, -70)), Near(kMiddle + Vec2(80, -70))));
}

TEST_F(SpriteRendererTest, ASlicedSpriteKeepsItsBordersAndStretchesItsMiddle) {
  SpriteRenderer& renderer = Draw("", 0, 1);
  *sprites[0] = {
      .texture = 1, .uv = {{0.5F, 0}, {1, 0.5F}}, .size = {64, 32}, .pivot = {32, 16}, .border = {20, 8, 4, 12}};
  renderer.drawMode = SpriteRenderer::DrawMode::Sliced;
  renderer.size = {2, 1};  // 200 by 100 art units, about the pivot in the middle.
  std::vector<float> xs;
  std::vector<float> ys;
  std::vector<float> us;
  // The comma runs the frame before the vertices are taken, and the loop evaluates this once.
  for (const DrawVertex& vertex : (Run(1.0 / 60), DrawList::Current().Vertices())) {
    xs.push_back(vertex.position.x);
    ys.push_back(vertex.position.y);
    us.push_back(vertex.uv.x);
  }
  // Three by three pieces of four corners each.
  EXPECT_EQ(xs.size(), 36);
  // The drawing spans 270 - 100 to 270 + 100. The borders are left, top, right and bottom and keep
  // their art size: 170 + 20 = 190 and 370 - 4 = 366, then 430 + 8 = 438 and 530 - 12 = 518.
  EXPECT_THAT(Distinct(xs), ElementsAre(170, 190, 366, 370));
  EXPECT_THAT(Distinct(ys), ElementsAre(430, 438, 518, 530));
  EXPECT_THAT(Distinct(us), ElementsAre(0.5F, 0.656F, 0.969F, 1.0F));  // 20 and 4 of 128 texture units.

  renderer.flipX = true;  // The wide border goes to the right.
  xs.clear();
  for (const DrawVertex& vertex : (Run(1.0 / 60), DrawList::Current().Vertices())) xs.push_back(vertex.position.x);
  EXPECT_THAT(Distinct(xs), ElementsAre(170, 174, 350, 370));
}

TEST_F(SpriteRendererTest, WhatTheViewCannotShowIsNotDrawn) {
  SpriteRenderer& renderer = Draw("", 0, 1);
  auto& quad = CreateObject("Quad").Add<QuadRenderer>();
  EXPECT_EQ(DrawnTextures().size(), 2);
  renderer.Object().SetPosition({3, 0});  // Just past the right edge at 2.7, and 0.1 wide.
  quad.Object().SetPosition({-3.2F, 0});  // Its right half reaches past the left edge.
  // Half the view's width is 4.8 x 540 / 960 = 2.7. The quad's batch has texture 0, so only the
  // sprite was left out.
  EXPECT_THAT(DrawnTextures(), ElementsAre(0));
}

TEST_F(SpriteRendererTest, ACrowdFromOnePageDrawsInOneBatchAndAllocatesNothingOnceWarm) {
  Draw("", 0, 7);
  SortingGroup& vehicle = CreateObject("Vehicle").Add<SortingGroup>();
  for (int i = 0; i < 2000; ++i) {
    auto& enemy = CreateObject("Enemy", i % 10 == 0 ? &vehicle.Object() : nullptr).Add<SpriteRenderer>();
    enemy.sprite = sprites[0].get();
    const int row = i / 50;
    // Fifty columns from -2.5 to 2.4 and forty rows from -2 to 1.9, all within the view, so that
    // none is left out and the count covers the whole crowd.
    const Vec2 at{(i % 50) * 0.1F - 2.5F, row * 0.1F - 2};
    enemy.Object().SetPosition(at);
    enemy.sortingOrder = static_cast<int>(at.y * -100);  // Lower ones in front, as enemies sort.
    enemy.flipX = i % 3 == 0;
  }
  // The first frames let the buffers grow to the size of the crowd. Nothing else may stand between
  // the two readings of the counter, or its allocations would be counted too.
  Run(0.2);
  const std::uint64_t before = AllocationCount();
  Run(0.2);
  EXPECT_EQ(AllocationCount() - before, 0U);
  EXPECT_THAT(DrawnTextures(), ElementsAre(7));
}

}  // namespace
}  // namespace orvell
