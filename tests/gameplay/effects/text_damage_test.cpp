/*
 * Takes a damage number through its two phases, each one fadeTime long: it grows to the size of
 * its kind while moving a little from its start, then dims to an alpha of 0.6 and goes back to the
 * pool. Each case runs to its end before the next is shown, so the same object serves them all and
 * a style left over from the case before would be seen.
 */
#include "gameplay/effects/text_damage.h"

#include <gtest/gtest.h>

#include "engine/ui/world_text.h"
#include "foundation/helper.h"
#include "foundation/pooling/object_pooler.h"
#include "tests/foundation/managers_fixture.h"

namespace orvell {
namespace {

class TextDamageTest : public ManagersFixture {
 protected:
  void SetUp() override { StartManagers(); }

  /// Taken from the pool as a hit or a heal report takes it.
  TextDamage& Show(float value, bool isCrit, bool isHeal) {
    ObjectPooler& pooler = *ObjectPooler::Instance;
    auto& number = *Helper::Spawn<TextDamage>(pooler.textDamagePrefabs, start, 0, pooler.textImpactParent);
    number.InitText(value, isCrit, isHeal);
    return number;
  }

  const Vec2 start{1, 2};
};

TEST_F(TextDamageTest, ANumberShowsItsWholeValueInTheStyleOfItsKindAndGoesBackAfterTwoPhases) {
  const ObjectPooler& style = *ObjectPooler::Instance;
  struct Case {
    float value;
    bool isCrit;
    bool isHeal;
    std::string text;
    Color colour;
    float size;
  };
  // The values are cut and not rounded: 99.9 shows as 99, never 100.
  const Case cases[] = {
      {42.9F, false, false, "42", style.normalHitColor, style.normalTextSize},
      {99.9F, true, false, "99", style.critHitColor, style.critTextSize},
      {12.7F, false, true, "+12", style.healTextColor, style.healTextSize},
      {99.9F, true, true, "99", style.critHitColor, style.critTextSize},  // Critical wins, with no "+".
  };
  for (const Case& shown : cases) {
    SCOPED_TRACE(shown.text);
    TextDamage& number = Show(shown.value, shown.isCrit, shown.isHeal);
    ui::WorldText& text = *number.textDamage;
    EXPECT_EQ(text.Shown(), shown.text);
    EXPECT_EQ(text.color, shown.colour);
    // Each kind starts from half the normal size, a critical number too, and reaches its own size
    // only at the end of the first phase.
    EXPECT_FLOAT_EQ(text.fontSize, style.normalTextSize * 0.5F);

    Run(style.fadeTime + 0.02);
    EXPECT_FLOAT_EQ(text.fontSize, shown.size);
    EXPECT_LT(text.color.a, 1);  // Dimming has begun.
    EXPECT_GT(text.color.a, 0.6F);
    EXPECT_LE(Length(number.Position() - start), style.textRandomOffset + 1e-4F);
    EXPECT_EQ(Vec2(text.color.r, text.color.g), Vec2(shown.colour.r, shown.colour.g));

    // Now 0.03 s short of two fadeTimes, so the number is still out. The next 0.05 s carries it
    // 0.02 s past the end.
    Run(style.fadeTime - 0.05);
    EXPECT_TRUE(number.Object().IsActive());
    Run(0.05);
    EXPECT_FALSE(number.Object().IsActive());
    EXPECT_NEAR(text.color.a, 0.6F, 1e-4);
  }
  // One number served every case in turn.
  EXPECT_EQ(ObjectPooler::Instance->Pools().at("damage_number").deactiveList.size(), 1U);
}

}  // namespace
}  // namespace orvell
