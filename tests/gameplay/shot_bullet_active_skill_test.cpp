/*
 * Tests the timing of a burst gun against the engine's clock: the cadence within a burst, the
 * cool-down between bursts, the spread of angles and what a pause or an upgrade does to shots
 * already scheduled. A test silences the inventory where its own gun must be the sole source of
 * shots, starts that gun and runs the engine for a chosen time. It then reads the shots a
 * recording gun noted, the bullets out of the pool, or whether the vehicle has picked a target
 * since ForgetAim.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/content_node.h"
#include "engine/time/time.h"
#include "gameplay/weapons/shot_bullet_active_skill.h"
#include "tests/gameplay/skills_fixture.h"
#include "tests/support/expect_error.h"

namespace orvell {
namespace {

/// The plain gun, noting each shot that comes due: when, and at what angle.
class RecordingGun : public ShotBulletActiveSkill {
 public:
  // Notes the shot before handing it on, so the real gun still fires and the record holds the
  // moment the call came.
  void ShotBullet(Vec2 position, float angle) override {
    shots.push_back({Time::Now(), angle});
    ShotBulletActiveSkill::ShotBullet(position, angle);
  }

  struct Shot {
    double time;
    float angle;
  };
  std::vector<Shot> shots;
};

// Registers the type so that the fixture's RecordingGun template can name it as a component.
const Registered<RecordingGun> kRecordingGun;

class ShotBulletActiveSkillTest : public SkillsFixture {
 protected:
  void SetUp() override { StartRun(); }

  /// The machine gun alone, with `bullets` a burst.
  ShotBulletActiveSkill& Gun(int bullets) {
    auto& gun = static_cast<ShotBulletActiveSkill&>(Weapon(EActiveSkill::Machine_Gun));
    // The upgrade adds to the base count, so only the difference is passed: with a base of 3, a
    // burst of 4 would need "1".
    gun.AddUpgrade("Add_Projectile", std::to_string(bullets - gun.BaseBulletNumb()));
    gun.OnAddUpgrade();
    gun.Stop();
    return gun;
  }

  /// A silent gun of the machine gun's numbers with `bullets` a burst, which starts when told.
  RecordingGun& Recorder(int bullets) {
    // Made straight from its template and not through the skill controller, so the inventory's
    // StopAction does not stand in for the Stop below. Clearing the shots makes index 0 the first
    // one after StartAction.
    auto& gun = *Instantiate(*content->FindTemplate("RecordingGun")).Get<RecordingGun>();
    gun.Init();
    gun.Stop();
    gun.shots.clear();
    gun.AddUpgrade("Add_Projectile", std::to_string(bullets - gun.BaseBulletNumb()));
    gun.OnAddUpgrade();
    return gun;
  }

  static std::size_t Flying() { return Out("machine_gun_bullet"); }
};

TEST_F(ShotBulletActiveSkillTest, ABurstKeepsItsCadenceAtAnyFrameRate) {
  // Cool-down 1.2 s: 4 shots fit at 0.1 s; 10 would take more than 80 % of it, so they come 0.096 s apart.
  struct Case {
    int bullets;
    double step;
  };
  for (const Case test : {Case{4, 0.1}, Case{10, 0.096}}) {
    for (const int fps : {30, 60, 300}) {
      SCOPED_TRACE(testing::Message() << test.bullets << " bullets at " << fps << " fps");
      StartRun();
      Skills().StopAction();
      RecordingGun& recording = Recorder(test.bullets);
      const double start = Time::Now();
      recording.StartAction();
      // The third burst ends by 2.4 + 0.96 = 3.36 s at the latest and a fourth would start at 3.6
      // s, so 3.5 s holds exactly three.
      Run(3.5, fps);
      ASSERT_EQ(recording.shots.size(), 3U * test.bullets) << "three bursts, at 0, 1.2 and 2.4 s";
      for (std::size_t i = 0; i < recording.shots.size(); ++i) {
        const std::size_t burst = i / test.bullets;
        // The first shot comes one step after its burst starts, hence the + 1. With 4 bullets, i =
        // 5 is burst 1, second shot: 1.2 + 0.1 * 2 = 1.4 s.
        const double due = 1.2 * static_cast<double>(burst) + test.step * static_cast<double>(i % test.bullets + 1);
        // A shot can only come on a frame, so it may be up to one frame off.
        EXPECT_NEAR(recording.shots[i].time - start, due, 1.0 / fps + 1e-6) << "shot " << i;
      }
    }
  }
}

TEST_F(ShotBulletActiveSkillTest, OnlyTheFirstShotOfABurstFliesStraightAtTheTarget) {
  Skills().StopAction();
  RecordingGun& recording = Recorder(20);
  recording.StartAction();
  Run(1);
  ASSERT_GT(recording.shots.size(), 10U);
  // The target lies straight up from the turret, which a projectile flies along at no rotation.
  EXPECT_FLOAT_EQ(recording.shots[0].angle, 0);
  // One angle may happen to be 0, so the spread is asked of the burst as a whole, while the limit
  // holds for each shot.
  bool spread = false;
  for (std::size_t i = 1; i < recording.shots.size(); ++i) {
    EXPECT_LE(std::abs(recording.shots[i].angle), recording.randomAngle);
    spread = spread || recording.shots[i].angle != 0;
  }
  EXPECT_TRUE(spread);
}

TEST_F(ShotBulletActiveSkillTest, ShotsDueWhileTheRunIsNotPlayedAreLostYetCount) {
  Skills().StopAction();
  ShotBulletActiveSkill& gun = Gun(4);
  gun.StartAction();  // Shots at 0.1, 0.2, 0.3 and 0.4 s.
  Run(0.15);
  EXPECT_EQ(Flying(), 1U);
  // The pause spans 0.15 to 0.25 s and so covers just the shot due at 0.2 s. The last run goes on
  // to 0.55 s, past the shots at 0.3 and 0.4 s.
  SetPlayed(false);
  Run(0.1);
  SetPlayed(true);
  Run(0.3);
  EXPECT_EQ(Flying(), 3U) << "the shot at 0.2 s is lost";
  EXPECT_EQ(gun.CurrentBullet(), 4);
}

TEST_F(ShotBulletActiveSkillTest, AWeaponWithNoCooldownFiresOnceAndArmsNoTimer) {
  Skills().StopAction();
  ActiveSkill& gun = Weapon(EActiveSkill::Machine_Gun);
  // Takes the whole 1.2 s off the cool-down; the check below allows for rounding.
  gun.AddUpgrade("Reduce_Cooldown", "1.2");
  gun.OnAddUpgrade();
  ASSERT_LE(gun.BaseCoolDown(), 0);
  ForgetAim();
  gun.StartAction();
  EXPECT_TRUE(Aimed());
  ForgetAim();
  // Longer than two of the usual cool-downs, so a timer left armed would have picked a target
  // again.
  Run(3);
  EXPECT_FALSE(Aimed());
}

TEST_F(ShotBulletActiveSkillTest, AnUpgradeChangesThePeriodFromTheNextShotOn) {
  ActiveSkill& gun = Weapon(EActiveSkill::Machine_Gun);  // Fired at 0; the next is due at 1.2 s.
  ForgetAim();
  Run(0.5);
  gun.AddUpgrade("Reduce_Cooldown", "0.7");
  gun.OnAddUpgrade();
  // Now at 1.15 s. Had the shorter period of 1.2 - 0.7 = 0.5 s applied at once, a volley would
  // have come by now.
  Run(0.65);
  EXPECT_FALSE(Aimed()) << "the pending cool-down keeps its old period";
  Run(0.1);
  EXPECT_TRUE(Aimed());
  ForgetAim();
  // The volley at 1.2 s armed the new period, so the next is due at 1.7 s: not yet at 1.65 s, but
  // past at 1.75 s.
  Run(0.4);
  EXPECT_FALSE(Aimed());
  Run(0.1);
  EXPECT_TRUE(Aimed()) << "0.5 s after the last";
}

class GunContentTest : public EngineFixture {};

TEST_F(GunContentTest, AGunWithoutAProjectileStopsTheStart) {
  // The error must name the template's file and line as well as the field, and it must come from
  // loading, so no run is started.
  ExpectError<ContentError>([] { ContentOf("Gun: {ShotBulletActiveSkill: {SkillType: Machine_Gun}}\n"); },
                            "templates/test.yaml:1: bulletPrefabs must name a template with a PlayerBullet");
}

}  // namespace
}  // namespace orvell
