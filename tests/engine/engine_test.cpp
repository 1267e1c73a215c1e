/*
 * Runs the engine's parts together through one small component: content and links, scale, timers,
 * routines, tweens, events and the reuse of objects. A test starts an engine, spawns or creates
 * objects, starts work that belongs to them and runs time on. Many of the checks are about
 * ownership: what an object started must end when it is destroyed, deactivated or recycled.
 */
#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/scene/events.h"
#include "engine/time/disposables.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

class Probe : public Component {
 public:
  // Ties the names used in content to the members. The rules given here, such as Positive for the
  // speed, produce the messages that the test of bad content expects.
  void Describe(Fields& fields) override {
    fields("speed", speed).Positive();
    fields("partner", partner).Optional();
    fields("parts", parts);
    fields("spawns", spawns).Optional();
  }

  Routine Count() {
    // The wait stands in the loop's step, so the count goes up once at the start, before the first
    // wait, and then every half second.
    for (;; co_await Wait::Seconds(0.5)) ++count;
  }

  float speed = 1;
  Probe* partner = nullptr;
  std::vector<SceneObject*> parts;
  Template<Probe> spawns;
  int count = 0;
  // Bound to this component, so the timers started through it end with it.
  Disposables disposables{*this};
};

// Registers the type when the program starts, which lets templates name a Probe.
const Registered<Probe> kProbe;

using EngineTest = EngineFixture;

TEST_F(EngineTest, ACopyKeepsInheritedFieldsAndLinksToItsOwnParts) {
  Start(R"(
Base: {Probe: {speed: 3, parts: Leg*}, children: {Leg1: {}, Leg2: {Probe: {}}}}
Fast: {extends: Base, Probe: {partner: Leg2, spawns: Fast}})");
  SceneObject& object = Spawn("Fast");
  const Probe& probe = *object.Get<Probe>();
  EXPECT_EQ(probe.speed, 3);
  // The link must lead to the leg of this copy and not to one in the template or in another copy.
  EXPECT_EQ(probe.partner, object.Find("Leg2")->Get<Probe>());
  EXPECT_EQ(probe.parts, (std::vector{object.Find("Leg1"), object.Find("Leg2")}));
  // Fast names itself as what it spawns; the field refers to a template, so copying Fast does not
  // go on copying without end.
  EXPECT_EQ(Instantiate(probe.spawns).speed, 3);
}

TEST_F(EngineTest, AnObjectsScaleFollowsEveryChangeAboveItOnceRead) {
  SceneObject& top = CreateObject("Top");
  SceneObject& middle = CreateObject("Middle", &top);
  SceneObject& bottom = CreateObject("Bottom", &middle);
  bottom.SetLocalScale({2, 3});
  // Read before the changes, so a scale that is remembered and not renewed would show in the
  // checks that follow.
  EXPECT_EQ(bottom.Scale(), Vec2(2, 3));
  top.SetLocalScale(0.5F);
  EXPECT_EQ(bottom.Scale(), Vec2(1, 1.5F));
  middle.SetLocalScale({4, -1});
  // Down the chain, x is 0.5 * 4 * 2 = 4 and y is 0.5 * -1 * 3 = -1.5.
  EXPECT_EQ(bottom.Scale(), Vec2(4, -1.5F));
  // Moved under another, it keeps the scale that it shows.
  SceneObject& other = CreateObject("Other");
  other.SetLocalScale(2);
  bottom.SetParent(&other);
  EXPECT_EQ(bottom.Scale(), Vec2(4, -1.5F));
  other.SetLocalScale(1);
  // To keep (4, -1.5) under a parent of scale 2, its local scale became (2, -0.75), which shows
  // once the parent's is 1.
  EXPECT_EQ(bottom.Scale(), Vec2(2, -0.75F));
}

TEST_F(EngineTest, BadContentIsRefusedWithItsPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"sped: 1", "'sped' is not a known field"},
      {"speed: fast", "'fast' is not a number"},
      {"speed: 0", "'speed' must be positive"},
      {"partner: Nobody", "there is no object 'Nobody'"},
      {"spawns: Nothing", "there is no template 'Nothing'"},
  };
  for (const auto& [field, message] : cases) {
    try {
      // The field goes on the third line, the one that the message must name.
      ContentOf("Thing:\n  Probe:\n    " + field);
      ADD_FAILURE() << field;
    } catch (const ContentError& error) {
      EXPECT_EQ(error.what(), "templates/test.yaml:3: " + message);
    }
  }
}

TEST_F(EngineTest, TimersKeepTheirRateAtAnyFrameRateUntilDisposed) {
  for (const int fps : {30, 60, 300}) {
    Start();
    auto& probe = CreateObject("Probe").Add<Probe>();
    // 200 calls a second: more than six in a frame at 30 frames a second and fewer than one at
    // 300. The timer has to catch up within long frames and carry the remainder over.
    probe.disposables.Every(0.005, [&probe] { ++probe.count; });
    Run(1, fps);
    probe.disposables.Dispose();
    Run(1, fps);
    // The second run after Dispose must add nothing to the 200 of the first.
    EXPECT_EQ(probe.count, 200) << fps;
  }
}

TEST_F(EngineTest, ARoutineRunsAtOnceAndStopsWithItsObject) {
  Start();
  auto& probe = CreateObject("Probe").Add<Probe>();
  probe.StartRoutine(probe.Count());
  EXPECT_EQ(probe.count, 1);
  Run(1);
  probe.Object().SetActive(false);
  probe.Object().SetActive(true);
  Run(1);
  // One at the start, then one each at 0.5 and 1 s. Deactivating ended the routine, and activating
  // again does not bring it back.
  EXPECT_EQ(probe.count, 3);
}

TEST_F(EngineTest, WhatADestroyedObjectStartedEndsWithIt) {
  Start();
  SceneObject& parent = CreateObject("Parent");
  const Handle<Probe> probe = &CreateObject("Child", &parent).Add<Probe>();
  int calls = 0;
  const Action count = [&calls] { ++calls; };
  probe->disposables.After(0.1, count);
  Events::Listen("PING", *probe, count);
  Tweens::Move(probe->Object(), {1, 0}, 0.1).OnComplete(count);
  // Only the parent is destroyed, yet the child's timer, listener and tween must all end without a
  // call, the tween's completion included.
  Destroy(parent);
  EXPECT_FALSE(probe);
  Events::Emit("PING");
  Run(1);
  EXPECT_EQ(calls, 0);
}

TEST_F(EngineTest, OnlyRealTimeTweensMoveWhileTimeStandsStill) {
  Start();
  SceneObject& object = CreateObject("Thing");
  Time::SetScale(0);
  // Given a speed and not a time: 4 units at 2 a second take 2 s.
  const Tween move = Tweens::Move(object, {4, 0}, Speed{2});
  Tweens::RotateBy(object, 720, 1).InRealTime();
  Run(1.5);
  // The full turns are kept: 720 is not brought back to 0.
  EXPECT_EQ(object.Rotation(), 720);
  EXPECT_EQ(object.Position().x, 0);
  Time::SetScale(1);
  Run(1);
  // After half of its 2 s the move has covered three quarters of the way, 1 - 0.5 * 0.5 = 0.75,
  // because it slows towards its end.
  EXPECT_NEAR(object.Position().x, 3, 1e-3);
  move.Complete();
  EXPECT_EQ(object.Position().x, 4);
}

TEST_F(EngineTest, ARecycledObjectDropsWhatItsLastUseStartedAndRunsAgain) {
  Start("Thing: {Probe: {speed: 1, parts: []}}");
  SceneObject& object = Spawn("Thing");
  Probe& probe = *object.Get<Probe>();
  int fired = 0;
  probe.disposables.After(1, [&fired] { ++fired; });
  Tweens::Move(object, Vec2(10, 0), 1);
  // Adds 100 where the timer adds 1, so a wrong total would tell which of them survived.
  Events::Listen("PING", probe, [&fired] { fired += 100; });
  const Handle<Probe> held = &probe;

  object.SetActive(false);
  // Recycled while inactive, as an object that waits for its next use.
  object.Recycle();
  object.SetActive(true);
  Run(2);
  Events::Emit("PING");
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(object.Position(), Vec2(0));
  // The component is the same one in memory, but a handle taken during its last use no longer
  // finds it.
  EXPECT_EQ(held.Get(), nullptr);

  probe.disposables.After(1, [&fired] { ++fired; });
  probe.StartRoutine(probe.Count());
  Run(1.1);
  EXPECT_EQ(fired, 1);
  // Counts at 0, 0.5 and 1 s: timers and routines work again in the new use.
  EXPECT_EQ(probe.count, 3);
}

}  // namespace
}  // namespace orvell
