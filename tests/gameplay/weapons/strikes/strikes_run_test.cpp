#include <gtest/gtest.h>

#include "engine/animation/tween_player.h"
#include "engine/core/engine_local.h"
#include "engine/scene/scene.h"
#include "engine/time/scheduler.h"
#include "tests/gameplay/weapons/strikes/strikes_fixture.h"

namespace orvell {
namespace {

/// Each kind taken through a whole run: its levels, its evolution, the vehicle's destruction and revive, the run's end.
class StrikesRunTest : public StrikesFixture {
 protected:
  struct Left {
    int objects;
    int timers;
    int tweens;
    int listeners;
    bool operator==(const Left&) const = default;
  };

  /// What is still alive once the run is over and its pools are cleared.
  Left EndRun() {
    Skills().OnEndGame();
    for (SceneObject* target : targets) Destroy(*target);
    targets.clear();
    ObjectPooler::Instance->ClearPool();
    Run(0.1);
    return {Scene::Current().ObjectCount(), EngineLocal<Scheduler>().LiveCount(),
            EngineLocal<TweenPlayer>().LiveCount(), Events::ListenerCount()};
  }

  /// A grid of targets over the whole view.
  void Surround() {
    for (float x = View().ScreenLeftEdge() + 0.5F; x < View().ScreenRightEdge(); x += 1) {
      for (float y = View().ScreenBottomEdge() + 0.5F; y < View().ScreenTopEdge(); y += 1) {
        targets.push_back(&TargetAt({x, y}).Object());
      }
    }
  }

  int Hits() const {
    int hits = 0;
    for (const SceneObject* target : targets) hits += static_cast<int>(target->Get<StrikeTarget>()->hits.size());
    return hits;
  }

  std::vector<SceneObject*> targets;
};

TEST_F(StrikesRunTest, EachKindHitsAtEveryStageAndLeavesNothingBehindAtTheRunsEnd) {
  struct Kind {
    EActiveSkill weapon;
    const char* partner;
    EEvoleSkill evolution;
    const char* evolvedPool;
  };
  const Kind kinds[] = {
      {EActiveSkill::Gravity_Tower_Support, "Effect_Duration_Increase", EEvoleSkill::Gravity_Tower_Support_Evole,
       "gravity_tower_evole"},
      {EActiveSkill::Lightning_Support, "Exp_Increase", EEvoleSkill::Lightning_Support_Evole, "lightning_bolt_evole"},
      {EActiveSkill::Tesla_Coil_Support, "Luck_Increase", EEvoleSkill::Tesla_Coil_Support_Evole, "tesla_ball_evole"},
      {EActiveSkill::Zeus_Spear, "Crit_Incease", EEvoleSkill::Zeus_Spear_Evole, "storm_spear_evole"},
  };
  Start();
  Surround();
  const Left before = EndRun();
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(EnumName(kind.weapon));
    Start();
    Surround();
    for (int level = 1; level <= 5; ++level) {
      Grant(EnumName(kind.weapon));
      const int hits = Hits();
      Run(6);
      EXPECT_GT(Hits(), hits) << "at level " << level;
    }
    Grant(kind.partner);
    Grant(EnumName(kind.evolution));
    ASSERT_TRUE(Skills().evoleSkillDict.Find(kind.evolution));
    int hits = Hits();
    Run(6);
    EXPECT_GT(Hits(), hits) << "evolved";
    Skills().StopAction();
    Run(12);  // Long enough for everything that it fired to end.
    EXPECT_TRUE(Live(kind.evolvedPool).empty());
    Skills().ReturnAction();
    Weapon(EActiveSkill::Machine_Gun).Stop();  // Only the kind's hits count.
    EXPECT_FALSE(Live(kind.evolvedPool).empty()) << "a revive fires at once";
    hits = Hits();
    Run(3);
    EXPECT_GT(Hits(), hits) << "revived";
    EXPECT_EQ(EndRun(), before);
  }
}

}  // namespace
}  // namespace orvell
