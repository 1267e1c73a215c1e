#include "engine/render/draw_list.h"

#include "engine/render/sprite.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <random>

namespace orvell {
namespace {

using testing::ElementsAre;

/// Quads of the test's own, told apart in what is built by their colour's red, which is their number.
class DrawListTest : public testing::Test {
 protected:
  struct Quad {
    TextureId texture;
    Bounds area;
    std::int32_t order = 0;
  };

  void Add(const Quad& quad) {
    const Bounds& a = quad.area;
    list.AddQuad({.order = quad.order}, quad.texture, {a.min, Vec2(a.max.x, a.min.y), a.max, Vec2(a.min.x, a.max.y)},
                 {}, {static_cast<float>(quads.size()), 0, 0, 1});
    quads.push_back(quad);
  }

  /// The quads' numbers in the order that the batches draw them.
  std::vector<int> Drawn() const {
    std::vector<int> drawn;
    for (std::size_t corner = 0; corner < list.Vertices().size(); corner += 4) {
      drawn.push_back(static_cast<int>(list.Vertices()[corner].color.r));
    }
    return drawn;
  }

  std::vector<TextureId> BatchTextures() const {
    std::vector<TextureId> textures;
    for (const DrawBatch& batch : list.Batches()) textures.push_back(batch.texture);
    return textures;
  }

  static Bounds At(float x, float y, float size = 10) { return {{x, y}, {x + size, y + size}}; }

  DrawList list;
  std::vector<Quad> quads;
};

TEST_F(DrawListTest, ASpriteShownLargerThanItsOwnDrawingServesIsDrawnFromItsFinerOne) {
  Sprite finer{.texture = 2, .size = {40, 20}, .border = {5, 5, 5, 5}, .density = 5};
  const Sprite sprite{.texture = 1, .size = {40, 20}, .border = {5, 5, 5, 5}, .density = 2, .larger = &finer};
  const Sprite alone{.texture = 3, .size = {40, 20}, .density = 2};
  struct Case {
    const Sprite* sprite;
    float canvasUnitsPerArtUnit;
    float pixelsPerCanvasUnit;
    TextureId drawn;
  };
  for (const Case& at : {Case{&sprite, 1, 2, 1}, Case{&sprite, 2.3F, 2, 2}, Case{&sprite, 1, 0.75F, 1},
                         Case{&sprite, 0.5F, 4, 1}, Case{&sprite, 3, 1, 2}, Case{&alone, 4, 2, 3}}) {
    SCOPED_TRACE(testing::Message() << at.canvasUnitsPerArtUnit << " x " << at.pixelsPerCanvasUnit);
    list.Clear();
    list.SetPixelsPerCanvasUnit(at.pixelsPerCanvasUnit);
    const float scale = at.canvasUnitsPerArtUnit;
    // Turned a quarter, which must not change the scale that it is seen at.
    list.AddSprite({}, *at.sprite, {{0, scale}, {-scale, 0}, {100, 100}}, kWhite);
    list.AddSliced({.order = 1}, *at.sprite, {{0, 0}, {80, 40}}, {{scale, 0}, {0, scale}, {0, 0}}, kWhite);
    list.Build();
    for (const DrawBatch& batch : list.Batches()) EXPECT_EQ(batch.texture, at.drawn);
  }
}

TEST_F(DrawListTest, DrawingsApartFromEachOtherJoinTheBatchOfTheirTexture) {
  for (int i = 0; i < 6; ++i) Add({static_cast<TextureId>(1 + i % 2), At(20.0F * i, 0)});
  list.Build();
  EXPECT_THAT(BatchTextures(), ElementsAre(1, 2));
  EXPECT_THAT(Drawn(), ElementsAre(0, 2, 4, 1, 3, 5));
}

TEST_F(DrawListTest, ADrawingNeverMovesBeforeOneThatItCovers) {
  // Each covers the one before it, as a text's fill covers its outline.
  for (int i = 0; i < 4; ++i) Add({static_cast<TextureId>(1 + i % 2), At(5.0F * i, 0)});
  list.Build();
  EXPECT_THAT(BatchTextures(), ElementsAre(1, 2, 1, 2));
  EXPECT_THAT(Drawn(), ElementsAre(0, 1, 2, 3));
}

TEST_F(DrawListTest, AnEarlierBatchIsNotJoinedPastADrawingOfALaterOneThatWasNotLookedAt) {
  Add({1, At(0, 0)});
  Add({2, At(100, 0)});
  Add({1, At(200, 0)});  // Joins the first batch, past the second.
  Add({1, At(105, 0)});  // Covers the second: it must stay after it, though the third lies between.
  list.Build();
  EXPECT_THAT(BatchTextures(), ElementsAre(1, 2, 1));
  EXPECT_THAT(Drawn(), ElementsAre(0, 2, 1, 3));
}

TEST_F(DrawListTest, ACrowdOfFewTexturesKeepsTheOrderOfEveryTwoThatOverlap) {
  for (const unsigned seed : {1U, 2U, 3U, 4U, 5U}) {
    list.Clear();
    quads.clear();
    std::mt19937 random(seed);
    std::uniform_real_distribution<float> place(0, 500);
    std::uniform_int_distribution<int> texture(1, 3);
    std::uniform_int_distribution<int> order(0, 2);
    for (int i = 0; i < 400; ++i)
      Add({static_cast<TextureId>(texture(random)), At(place(random), place(random), 20), order(random)});
    list.Build();
    // Where each was drawn, against the order that the keys and the submission ask for.
    std::vector<int> drawnAt(quads.size());
    const std::vector<int> drawn = Drawn();
    ASSERT_EQ(drawn.size(), quads.size());
    for (std::size_t place = 0; place < drawn.size(); ++place) drawnAt[drawn[place]] = static_cast<int>(place);
    for (std::size_t a = 0; a < quads.size(); ++a) {
      for (std::size_t b = a + 1; b < quads.size(); ++b) {
        if (!quads[a].area.Overlaps(quads[b].area)) continue;
        const bool aFirst = quads[a].order <= quads[b].order;
        ASSERT_EQ(drawnAt[a] < drawnAt[b], aFirst) << "seed " << seed << ": " << a << " and " << b;
      }
    }
    EXPECT_LT(list.Batches().size(), quads.size() / 2) << "seed " << seed;
  }
}

TEST_F(DrawListTest, DrawingsThatAllOverlapGoByEveryFieldOfTheirKeysAndTiesByTheOrderOfSubmission) {
  // Extremes of each field beside small values, so that a key that packs them wrongly sorts some out of place.
  const std::array<std::int32_t, 5> orders{INT32_MIN, -1, 0, 1, INT32_MAX};
  std::mt19937 random(11);
  std::uniform_int_distribution<int> pick(0, 4);
  std::vector<DrawKey> keys;
  for (int i = 0; i < 3000; ++i) {
    keys.push_back({.space = pick(random) < 2 ? DrawKey::Space::World : DrawKey::Space::Canvas,
                    .layer = static_cast<std::uint8_t>(pick(random) * 60),
                    .order = orders[pick(random)],
                    .innerLayer = static_cast<std::uint8_t>(pick(random) % 2 * 255),
                    .innerOrder = orders[pick(random)]});
    // Each its own texture on one spot: no drawing may move past another to join a batch.
    list.AddQuad(keys.back(), static_cast<TextureId>(i + 1), {At(0, 0).min, Vec2(10, 0), Vec2(10), Vec2(0, 10)}, {},
                 {static_cast<float>(i), 0, 0, 1});
  }
  list.Build();
  std::vector<int> expected(keys.size());
  std::iota(expected.begin(), expected.end(), 0);
  std::ranges::stable_sort(expected, [&keys](int a, int b) { return keys[a] < keys[b]; });
  EXPECT_EQ(Drawn(), expected);
}

}  // namespace
}  // namespace orvell
