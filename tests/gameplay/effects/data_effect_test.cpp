/*
 * Checks that the effect catalogue finds an effect under its own pool key, both when it is loaded
 * from data and when it is rebuilt from a list. The loading tests reach it through a probe
 * component whose field refers to the catalogue by name, while the rebuilding test fills one by
 * hand.
 */
#include "gameplay/effects/data_effect.h"

#include <gtest/gtest.h>

#include "engine/content/fields.h"
#include "gameplay/effects/animation_effect.h"
#include "tests/foundation/managers_fixture.h"
#include "tests/support/expect_error.h"

namespace orvell {
namespace {

/// Names the effect catalogue, as the run's data holder does.
class CatalogueProbe : public Component {
 public:
  void Describe(Fields& fields) override { fields("catalogue", catalogue); }
  const DataEffect* catalogue = nullptr;
};

// Registration at namespace scope runs before the tests, so their YAML can name the component.
const Registered<CatalogueProbe> kCatalogueProbe;

class DataEffectTest : public ManagersFixture {};

TEST_F(DataEffectTest, TheShippedCatalogueHoldsEveryEffectUnderItsPoolKey) {
  StartManagers("Probe: {CatalogueProbe: {catalogue: effects}}", {"data/effects.yaml"});
  const DataEffect& catalogue = *content->FindTemplate<CatalogueProbe>("Probe")->catalogue;
  for (const char* name : {"HitSpark", "Explosion", "Smoke", "EnemyDeath", "ElectricShock", "EnemyShotHit", "ItemGlow",
                           "HealTaken", "SkillTaken", "UpgradeTaken", "LightningStrike", "SpearHit", "Burn",
                           "GravityField", "TeslaArc", "Shield", "MachineGunMuzzle", "KamehaGunMuzzle"}) {
    const Template<AnimationEffect> effect = content->FindTemplate<AnimationEffect>(name);
    ASSERT_TRUE(effect) << name;
    // The names in the list are template names, while the catalogue is searched by pool key.
    // Comparing pointers shows that it holds the very same template and not an equal one.
    EXPECT_EQ(catalogue.Find(effect->poolingKey).Get(), effect.Get()) << name;
  }
  EXPECT_FALSE(catalogue.Find("no_such_effect"));
}

TEST_F(DataEffectTest, AnEntryUnderAnotherKeyThanItsPoolKeyIsRefused) {
  ExpectError<ContentError>(
      [this] {
        // The entry is called flash but the effect it names has the pool key spark, so loading
        // must stop with an error that gives both.
        Start(
            "Spark: {AnimationEffect: {poolingKey: spark, useAnimator: false}}\n"
            "Probe: {CatalogueProbe: {catalogue: effects}}",
            {{"data/effects.yaml", "dictEffect:\n  flash: Spark\n"}});
      },
      "data/effects.yaml:1: 'flash' names an effect whose pool key is 'spark'");
}

TEST_F(DataEffectTest, RebuildingFromTheListKeepsTheFirstOfTwoEffectsThatShareAKey) {
  Start(
      "One: {AnimationEffect: {poolingKey: flash, useAnimator: false}}\n"
      "Two: {AnimationEffect: {poolingKey: flash, useAnimator: false}}\n"
      "Three: {AnimationEffect: {poolingKey: smoke, useAnimator: false}}");
  DataEffect catalogue;
  catalogue.listEffect = {content->FindTemplate<AnimationEffect>("Three"),
                          content->FindTemplate<AnimationEffect>("One")};
  EXPECT_TRUE(catalogue.GenDic());
  // The list is now Three, One, Two. Two repeats the key flash, so GenDic reports false, yet the
  // dictionary is still filled with the other two.
  catalogue.listEffect.push_back(content->FindTemplate<AnimationEffect>("Two"));
  EXPECT_FALSE(catalogue.GenDic());
  EXPECT_EQ(catalogue.dictEffect.size(), 2U);
  EXPECT_EQ(catalogue.Find("flash").Get(), content->FindTemplate<AnimationEffect>("One").Get());
  // By the alphabet flash would come first, so smoke in front shows that the list's order is kept.
  EXPECT_EQ(catalogue.dictEffect.begin()->first, "smoke");
}

}  // namespace
}  // namespace orvell
