/*
 * Runs scenes of circles and boxes through the engine and checks what their objects hear of
 * touches, what area queries find, and how a crowded layer pushes its members apart. A typical
 * test places objects with Circle or Box, advances physics with Steps, then compares the lines
 * that a Listener wrote down. Queries go straight to Contacts and need no step in between, so
 * several tests move, add or destroy colliders and ask again at once. The later tests let
 * callbacks destroy or move objects while touches are being told, where the order of the telling
 * decides who hears what. Layers come from the content in use, so a layer number holds for that
 * content alone.
 */
#include "engine/physics/contacts.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <numeric>

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/scene/step_motion.h"
#include "engine/time/time.h"
#include "tests/support/crowd_scene.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/expect_error.h"

namespace orvell {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Writes down what its object hears, and may act on it.
class Listener : public Component {
 public:
  void OnContactEnter(Collider& other) override { Note("enter", other); }
  void OnContactStay(Collider& other) override { Note("stay", other); }
  void OnContactExit(Collider& other) override { Note("exit", other); }

  void Note(const std::string& what, Collider& other) {
    // Dropping a line equal to the last keeps a long touch to a single "stay Enemy", whatever the
    // number of steps. Lines that alternate between two objects are all kept, and two objects of
    // one name cannot be told apart here.
    if (heard.empty() || heard.back() != what + " " + other.Object().name)
      heard.push_back(what + " " + other.Object().name);
    // Runs even when the line above was dropped as a repeat, so a counter in onEnter counts
    // touches that `heard` merges. It comes last because the callback may destroy the object that
    // this listener belongs to.
    if (what == "enter" && onEnter) onEnter(other);
  }

  std::vector<std::string> heard;  ///< Repeats of one line are written once.
  Callback<void(Collider&)> onEnter;
};

/// Searches where content tells it to.
class Searcher : public Component {
 public:
  void Describe(Fields& fields) override { fields("layerCast", layerCast); }

  LayerMask layerCast;
};

const Registered<Searcher> kSearcher;

class ContactsTest : public EngineFixture {
 protected:
  void SetUp() override { Start(); }

  // The result is dereferenced unchecked, so the name must be a contact layer of the content in
  // use at the time of the call.
  int Layer(std::string_view name) const { return *content->ContactLayer(name); }

  // The object is placed before its collider is added, so a collider that is later set to swept
  // begins its way at `at` and not at the origin. The listener is added last, after which a test
  // may add components that hear a touch later than it does.
  SceneObject& Circle(std::string name, std::string_view layer, Vec2 at, float radius = 0.5F) {
    SceneObject& object = CreateObject(std::move(name));
    object.layer = Layer(layer);
    object.SetPosition(at);
    object.Add<CircleCollider>().radius = radius;
    object.Add<Listener>();
    return object;
  }

  // `size` is the full width and height before scaling, and `degrees` turns the box about its
  // object's position.
  SceneObject& Box(std::string name, std::string_view layer, Vec2 at, Vec2 size, float degrees = 0) {
    SceneObject& object = CreateObject(std::move(name));
    object.layer = Layer(layer);
    object.SetPosition(at);
    object.SetRotation(degrees);
    object.Add<BoxCollider>().size = size;
    object.Add<Listener>();
    return object;
  }

  // With several listeners on one object this gives the first one added; a test that needs another
  // keeps the reference that Add returned.
  static std::vector<std::string>& Heard(SceneObject& object) { return object.Get<Listener>()->heard; }
  static Callback<void(Collider&)>& OnEnter(SceneObject& object) { return object.Get<Listener>()->onEnter; }

  static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
    std::vector<std::string> names;
    for (const Collider* collider : colliders) names.push_back(collider->Object().name);
    return names;
  }

  /// Enemies crowd, ghosts do not.
  void StartCrowded() {
    // The running engine ends before the content it was built from is replaced. Tests call this
    // ahead of Circle, which looks its layer up in the new content. Enemy is paired with no layer,
    // so its members are pushed apart without hearing of it; Ghost is paired with itself, so its
    // members hear each other and are not pushed.
    engine.reset();
    content =
        std::make_shared<const Content>(Content::Files{{"settings.yaml",
                                                        "sortingLayers: [Default]\n"
                                                        "contactLayers: {Default: [], Enemy: [], Ghost: [Ghost]}\n"
                                                        "crowdedLayers: [Enemy]\n"
                                                        "scenes: []"}},
                                        "");
    engine.emplace(EngineSetup{.content = content});
  }

  void Steps(int count) {
    // One frame of 0.02 seconds is one physics step, so a test can say exactly how many enters and
    // stays it expects.
    for (int i = 0; i < count; ++i) engine->Frame(0.02);  // In double, or the frames fall short of the steps.
  }
};

TEST_F(ContactsTest, ContentGivesCollidersAndMasksAndRefusesWhatCannotWork) {
  Start(R"(
Bullet: {layer: PlayerBullet, CircleCollider: {radius: 0.2, swept: true, offset: [0, 1]}, Searcher: {layerCast: [Enemy, Player]}}
Wall: {layer: Enemy, rotation: 90, BoxCollider: {size: [4, 1]}})");
  SceneObject& bullet = Spawn("Bullet");
  EXPECT_TRUE(bullet.Get<CircleCollider>()->swept);
  EXPECT_EQ(bullet.Get<Searcher>()->layerCast.bits, 1U << Layer("Enemy") | 1U << Layer("Player"));
  Spawn("Wall");
  bullet.SetPosition({0.5F, 0.5F});  // Its circle stands at (0.5, 1.5), within the upright wall.
  std::vector<Collider*> found;
  Contacts::InCircle({0.5F, 1.5F}, 0.1F, bullet.Get<Searcher>()->layerCast, found);
  EXPECT_THAT(Names(found), ElementsAre("Wall"));
  // The offset carries the circle, of radius 0.2, to (0.5, 1.5). The query at (0.5, 1.75) is 0.25
  // away, within 0.2 + 0.1, while the next one, at the object's own position, is a whole unit away
  // and finds nothing.
  EXPECT_EQ(Contacts::AnyInCircle({0.5F, 1.75F}, 0.1F, LayerMask::Named({"PlayerBullet"})), bullet.Get<Collider>());
  EXPECT_EQ(Contacts::AnyInCircle({0.5F, 0.5F}, 0.1F, LayerMask::Named({"PlayerBullet"})), nullptr);

  const std::pair<std::string, std::string> cases[] = {
      {"CircleCollider: {radius: 0}", "'radius' must be positive"},
      {"BoxCollider: {size: [1, -1]}", "'size' must be positive"},
      {"Searcher: {layerCast: [Enemy, Nobody]}", "there is no contact layer 'Nobody'"},
  };
  for (const auto& [component, message] : cases) {
    // The component stands on the line after "Thing:", hence the 2 in the expected message.
    ExpectError<ContentError>([&component = component] { ContentOf("Thing:\n  " + component); },
                              "templates/test.yaml:2: " + message);
  }
}

// Circles of radius 0.5 touch when their middles are less than 1 apart. At x = 0.9 the enemy
// reaches the player but stays 1.2 from the shot, which must hear nothing although its layer does
// pair with Enemy. The three steps there give an enter and two stays, the stays merged into one
// line.
TEST_F(ContactsTest, TouchesAreHeardOnBothSidesOnlyBetweenLayersThatTheMatrixPairs) {
  SceneObject& player = Circle("Player", "Player", {0, 0});
  SceneObject& enemy = Circle("Enemy", "Enemy", {3, 0});
  SceneObject& shot = Circle("Shot", "PlayerBullet", {-0.3F, 0});
  SceneObject& other = Circle("Other", "Enemy", {3, 0});
  Steps(2);
  enemy.SetPosition({0.9F, 0});
  Steps(3);
  enemy.SetPosition({3, 0});
  Steps(2);
  // The player and the shot overlap all along, but the matrix does not pair them; nor two enemies.
  EXPECT_THAT(Heard(player), ElementsAre("enter Enemy", "stay Enemy", "exit Enemy"));
  EXPECT_THAT(Heard(enemy), ElementsAre("enter Player", "stay Player", "exit Player"));
  EXPECT_THAT(Heard(other), ElementsAre());
  EXPECT_THAT(Heard(shot), ElementsAre());
}

TEST_F(ContactsTest, StayIsHeardInEveryStepByEveryRunningComponent) {
  SceneObject& player = Circle("Player", "Player", {0, 0});
  Circle("Enemy", "Enemy", {0.5F, 0});
  // Counts calls, because a Listener merges repeated stays and could not tell 24 from one.
  struct Counter : Component {
    void OnContactStay(Collider& /*other*/) override { ++stays; }
    int stays = 0;
  };
  auto& first = player.Add<Counter>();
  auto& second = player.Add<Counter>();
  auto& idle = player.Add<Counter>();
  idle.SetEnabled(false);
  Steps(25);  // The first is the enter.
  EXPECT_EQ(first.stays, 24);
  EXPECT_EQ(second.stays, 24);
  EXPECT_EQ(idle.stays, 0);
}

TEST_F(ContactsTest, LeavingTheSceneEndsATouchAndComingBackStartsItAgain) {
  const std::pair<std::string, std::function<void(SceneObject&, bool)>> ways[] = {
      {"the collider is disabled", [](SceneObject& o, bool on) { o.Get<CircleCollider>()->SetEnabled(on); }},
      {"the object is deactivated", [](SceneObject& o, bool on) { o.SetActive(on); }},
      {"the parent is deactivated", [](SceneObject& o, bool on) { o.Parent()->SetActive(on); }},
  };
  for (const auto& [way, turn] : ways) {
    Start();
    SceneObject& player = Circle("Player", "Player", {0, 0});
    SceneObject& enemy = Circle("Enemy", "Enemy", {0.5F, 0});
    // The third way needs a parent to switch off; the other two run with the same parent so that
    // the setups differ in nothing else.
    enemy.SetParent(&CreateObject("Group"));
    Steps(2);
    // The exit is expected right after this call, before another step runs. Coming back differs:
    // the new enter is heard in the step that follows.
    turn(enemy, false);
    EXPECT_THAT(Heard(player), ElementsAre("enter Enemy", "stay Enemy", "exit Enemy")) << way;
    Steps(2);
    turn(enemy, true);
    Steps(1);
    EXPECT_THAT(Heard(player), ElementsAre("enter Enemy", "stay Enemy", "exit Enemy", "enter Enemy")) << way;
  }
  // The last round's scene is still running, so this player also meets that round's enemy. Both
  // enters fall in one step and bear the same name, so they are written as one line.
  SceneObject& player = Circle("Player", "Player", {0, 0});
  SceneObject& enemy = Circle("Enemy", "Enemy", {0.5F, 0});
  Steps(1);
  Destroy(enemy);
  EXPECT_THAT(Heard(player), ElementsAre("enter Enemy", "exit Enemy"));
}

// A step of 0.02 seconds at 100 units a second covers 2 units. From x = -20.4 a shot stands at
// -0.4 after ten steps and at 1.6 after eleven. A circle shot reaches the enemy only within 0.3 +
// 0.05 = 0.35 of its middle, so without sweeping neither place touches it.
TEST_F(ContactsTest, ASweptShotAt100UnitsASecondHitsASmallEnemyWhateverMovesIt) {
  const std::pair<std::string, std::function<void(SceneObject&)>> movers[] = {
      {"a tween, in frames",
       [](SceneObject& shot) {
         Tweens::Move(shot, {20, shot.Position().y}, Speed{100}).Eased(Ease::Linear);
       }},
      {"its own code, in steps",
       [](SceneObject& shot) {
         struct Flight : Component {
           void OnPhysicsStep() override { Object().Translate({100 * Time::Delta(), 0}); }
         };
         shot.Add<Flight>();
       }},
  };
  for (const auto& [mover, start] : movers) {
    for (const bool swept : {true, false}) {
      Start();
      SceneObject& enemy = Circle("Enemy", "Enemy", {0, 0}, 0.3F);
      SceneObject& crate = Box("Crate", "Enemy", {0, 5}, {0.4F, 0.4F}, 30);
      std::vector<SceneObject*> shots;
      for (float y : {-0.25F, 0.0F, 0.25F, 4.85F}) shots.push_back(&Circle("Shot", "PlayerBullet", {-20.4F, y}, 0.05F));
      // This box's middle passes 0.32 below the enemy's, outside its radius of 0.3. Turned by 45
      // degrees, its corner reaches about 0.07 further up, so the sweep hits only if it takes the
      // box's shape into account. Four shots are meant for the enemy and two for the crate.
      for (float y : {-0.32F, 5.1F}) shots.push_back(&Box("Shot", "PlayerBullet", {-20.4F, y}, {0.1F, 0.1F}, 45));
      for (SceneObject* shot : shots) {
        shot->Get<Collider>()->swept = swept;
        start(*shot);
      }
      int hits = 0;
      // Counted in the callback and not from `heard`, where shots that share a name and arrive one
      // after another would merge into one line.
      OnEnter(enemy) = OnEnter(crate) = [&hits](Collider& /*shot*/) { ++hits; };
      Run(0.5, 30);
      // Each shot moves 2 units or more between steps, through an enemy 0.6 across or a crate 0.4 across.
      EXPECT_EQ(hits, swept ? 6 : 0) << mover << (swept ? ", swept" : ", not swept");
    }
  }
}

TEST_F(ContactsTest, ASweptColliderPutInPlaceAfterItWasEnabledTakesOnlyTheWayFromThereAsItsOwn) {
  for (const bool startedHere : {false, true}) {
    Start();
    // Enabled at (10, 0), put at the origin and flown on to (0, 2) before the step: its way is from the origin, and
    // the straight line from where it was enabled passes through the first enemy and a unit from the second.
    SceneObject& between = Circle("Between", "Enemy", {5, 1}, 0.3F);
    SceneObject& ahead = Circle("Ahead", "Enemy", {0, 1}, 0.3F);
    SceneObject& shot = Circle("Shot", "PlayerBullet", {10, 0}, 0.1F);
    shot.Get<Collider>()->swept = true;
    shot.SetPosition({0, 0});
    // This has to stand between the placing and the flight: it makes the origin the start of the
    // way, and the move below then becomes the way that is swept.
    if (startedHere) shot.Get<Collider>()->StartWayHere();
    shot.SetPosition({0, 2});
    Steps(1);
    EXPECT_EQ(Heard(between).size(), startedHere ? 0U : 1U) << startedHere;
    EXPECT_EQ(Heard(ahead).size(), startedHere ? 1U : 0U) << startedHere;
  }
}

TEST_F(ContactsTest, ABoxTurnsAndGrowsWithItsObjectAndItsParent) {
  SceneObject& parent = CreateObject("Parent");
  parent.SetRotation(60);
  parent.SetLocalScale(2);
  // Built by hand because Box makes an object without a parent. The turns add up, 60 + 30 = 90
  // degrees, and the scale of 2 makes the size of 3 by 0.5 into 6 by 1.
  SceneObject& box = CreateObject("Box", &parent);
  box.layer = Layer("Player");
  box.SetLocalRotation(30);  // Its own x axis points up, and it is twice as large: 1 wide, 6 high.
  box.Add<BoxCollider>().size = {3, 0.5F};
  box.Add<Listener>();
  SceneObject& above = Circle("Above", "Enemy", {0, 2.8F}, 0.1F);
  SceneObject& beside = Circle("Beside", "Enemy", {1, 0}, 0.1F);
  // The box's corner is at (0.5, 3), about 0.14 from this circle's middle and so beyond its radius
  // of 0.1.
  SceneObject& corner = Circle("Corner", "Enemy", {0.6F, 3.1F}, 0.1F);
  Steps(1);
  EXPECT_THAT(Heard(above), ElementsAre("enter Box"));
  EXPECT_THAT(Heard(beside), ElementsAre());
  EXPECT_THAT(Heard(corner), ElementsAre());  // Within the box's upright extent, but past its corner.
  // The turns now cancel out, -30 + 30 = 0, so the box spans 3 to either side and 0.5 up and down.
  // That leaves Above, at a height of 2.8, and takes in Beside, at x = 1.
  parent.SetRotation(-30);                    // Now lying along the x axis.
  Steps(1);
  EXPECT_THAT(Heard(above), ElementsAre("enter Box", "exit Box"));
  EXPECT_THAT(Heard(beside), ElementsAre("enter Box"));
}

// The crate's nearest corner, (0.7, 0.5), lies 0.2 / √2 = 0.14 from the bar's middle line, and the
// bar is 0.1 thick to either side. Only a test along the bar's own short axis tells the two apart.
// With the crate at 0.9 that corner is at (0.4, 0.5), across the middle line, and they overlap.
TEST_F(ContactsTest, BoxesMeetBoxesOnlyWhereTheyOverlap) {
  Box("Bar", "Player", {0, 0}, {4, 0.2F}, 45);
  // Their upright extents overlap, but the bar passes 0.04 from the crate's corner.
  SceneObject& crate = Box("Crate", "Enemy", {1.2F, 0}, {1, 1});
  Steps(1);
  EXPECT_THAT(Heard(crate), ElementsAre());
  crate.SetPosition({0.9F, 0});
  Steps(1);
  EXPECT_THAT(Heard(crate), ElementsAre("enter Bar"));
}

TEST_F(ContactsTest, QueriesFindWhatOverlapsOnTheMaskWhereItStandsNow) {
  Circle("Near", "Enemy", {1, 0}, 0.3F);
  Circle("Far", "Enemy", {5, 0}, 0.3F);
  Circle("Shot", "PlayerBullet", {0.5F, 0}, 0.3F);
  // Its middle is outside the query's radius of 1, but its rim comes down to 0.95: a query finds
  // colliders that overlap it, not just those whose middle is within.
  SceneObject& edge = Circle("Edge", "Enemy", {0, 1.25F}, 0.3F);
  Steps(1);
  // Used again for each query below: a query replaces what the list held, so earlier finds do not
  // show up in later expectations.
  std::vector<Collider*> found;
  const LayerMask enemies = LayerMask::Named({"Enemy"});
  Contacts::InCircle({0, 0}, 1, enemies, found);
  EXPECT_THAT(Names(found), UnorderedElementsAre("Near", "Edge"));
  Contacts::InCircle({0, 0}, 1, LayerMask::Named({"Enemy", "PlayerBullet"}), found);
  EXPECT_THAT(Names(found), UnorderedElementsAre("Near", "Edge", "Shot"));

  // Moved far by a frame's callback after the step: the queries see it where it went.
  struct Mover : Component {
    void OnFrame() override { Object().SetPosition({5, 1}); }
  };
  edge.Add<Mover>();
  Steps(1);
  Contacts::InCircle({0, 0}, 1, enemies, found);
  EXPECT_THAT(Names(found), ElementsAre("Near"));
  // Far's middle is 0.2 away and Edge, now at (5, 1), is 0.8 away, more than 0.3 + 0.3. Just one
  // collider can be the answer, so it does not matter which one the query would pick among
  // several.
  EXPECT_EQ(Contacts::AnyInCircle({5, 0.2F}, 0.3F, enemies)->Object().name, "Far");
  EXPECT_EQ(Contacts::AnyInCircle({5, 0.2F}, 0.3F, LayerMask::Named({"Player"})), nullptr);
  EXPECT_EQ(Contacts::AnyInCircle({3, 0}, 1, enemies), nullptr);

  // A box 0.4 high misses Near when it lies along the diagonal, and reaches it lying along the x axis.
  Contacts::InBox({0.5F, 0.5F}, {3, 0.4F}, 45, enemies, found);
  EXPECT_THAT(Names(found), ElementsAre());
  Contacts::InBox({0.5F, 0}, {3, 0.4F}, 0, enemies, found);
  EXPECT_THAT(Names(found), ElementsAre("Near"));
  Contacts::InBox({5, 1}, {1, 8}, 0, enemies, found);
  EXPECT_THAT(Names(found), UnorderedElementsAre("Far", "Edge"));
  // Turned by 90 degrees the box spans x from 1 to 9 and y from 0.5 to 1.5. Far and Near reach up
  // to 0.3 and are missed.
  Contacts::InBox({5, 1}, {1, 8}, 90, enemies, found);
  EXPECT_THAT(Names(found), ElementsAre("Edge"));

  // A collider made or removed since is seen at once.
  Circle("New", "Enemy", {-0.5F, 0}, 0.3F);
  Destroy(*Scene::Current().Root().Find("Near"));
  Contacts::InCircle({0, 0}, 1, enemies, found);
  EXPECT_THAT(Names(found), ElementsAre("New"));
}

TEST_F(ContactsTest, AQueryBetweenKillsFindsEachLiveColliderOnceWhateverTakesTheFreedPlaces) {
  std::vector<SceneObject*> enemies;
  for (int i = 0; i < 6; ++i) enemies.push_back(&Circle(fmt::format("Enemy{}", i), "Enemy", {0.2F * i, 0}, 0.3F));
  Steps(1);
  std::vector<Collider*> found;
  const LayerMask both = LayerMask::Named({"Enemy", "PlayerBullet"});
  Contacts::InCircle({0, 0}, 3, both, found);
  ASSERT_EQ(found.size(), 6U);
  // As a volley does: each hit kills, and a shot made in the kill takes the freed place, on another layer.
  for (int i = 0; i < 3; ++i) {
    enemies[i]->SetActive(false);
    Circle(fmt::format("Shot{}", i), "PlayerBullet", {0.1F, 0}, 0.3F);
    Contacts::InCircle({0, 0}, 3, both, found);
    std::vector<std::string> names = Names(found);
    // Both lists are sorted, as the order in which a query finds colliders is not part of what is
    // tested.
    std::ranges::sort(names);
    std::vector<std::string> expected;
    for (int k = 0; k <= i; ++k) expected.push_back(fmt::format("Shot{}", k));
    for (int k = i + 1; k < 6; ++k) expected.push_back(fmt::format("Enemy{}", k));
    std::ranges::sort(expected);
    EXPECT_EQ(names, expected) << "after kill " << i;
  }
  Contacts::InCircle({0, 0}, 3, LayerMask::Named({"Enemy"}), found);
  EXPECT_THAT(Names(found), UnorderedElementsAre("Enemy3", "Enemy4", "Enemy5"));
}

TEST_F(ContactsTest, ACrowdedLayerSpreadsAStackAndOthersStayWhereTheyAre) {
  StartCrowded();
  std::vector<SceneObject*> crowd;
  std::vector<SceneObject*> ghosts;
  int ghostsMet = 0;
  for (int i = 0; i < 40; ++i) {
    // All bodies start on one point, so there is no line between two middles to push them along;
    // the spread has to come about all the same.
    crowd.push_back(&Circle("Enemy", "Enemy", {2, 2}, 0.3F));
    ghosts.push_back(&Circle("Ghost", "Ghost", {2, 2}, 0.3F));
    OnEnter(*ghosts.back()) = [&ghostsMet](Collider& /*other*/) { ++ghostsMet; };
  }
  Run(2);
  // 40 ghosts form 780 pairs, and two hear of each, which makes 1560 calls.
  EXPECT_EQ(ghostsMet, 40 * 39);  // A layer that meets itself: each pair once, heard on both sides.
  std::vector<Vec2> spread;
  for (const SceneObject* enemy : crowd) spread.push_back(enemy->Position());
  for (std::size_t i = 0; i < spread.size(); ++i) {
    // Two bodies just touch at 0.6, so the limit allows an overlap of up to a twentieth of that.
    for (std::size_t j = i + 1; j < spread.size(); ++j) EXPECT_GT(Distance(spread[i], spread[j]), 0.57F);
  }
  // The pushes should roughly cancel out, leaving the middle of the crowd near where the stack
  // stood.
  EXPECT_LT(Distance(std::accumulate(spread.begin(), spread.end(), Vec2(0)) / 40.0F, {2, 2}), 0.2F);
  for (const SceneObject* ghost : ghosts) EXPECT_EQ(ghost->Position(), Vec2(2, 2));
}

TEST_F(ContactsTest, ACrowdsPushIsDrawnInBetweenStepsLikeTheRestOfItsStepMotion) {
  StartCrowded();
  SceneObject& left = Circle("Left", "Enemy", {0, 0}, 0.3F);
  SceneObject& right = Circle("Right", "Enemy", {0.3F, 0}, 0.3F);
  left.Add<StepMotion>();
  right.Add<StepMotion>();
  // The two overlap by 0.6 - 0.3 = 0.3, so the step pushes each by half of it, to -0.15 and 0.45.
  // Halfway there they are drawn at -0.075 and 0.375.
  engine->Frame(0.03);  // A step, and half the way to the next: each stepped 0.15 apart, and is drawn halfway.
  EXPECT_NEAR(left.Position().x, -0.075F, 1e-4F);
  EXPECT_NEAR(right.Position().x, 0.375F, 1e-4F);
  // Brings the time to 0.04, where the first step's push is drawn in full. The bodies then just
  // touch, so no further push follows.
  engine->Frame(0.01);
  EXPECT_NEAR(left.Position().x, -0.15F, 1e-4F);
  EXPECT_NEAR(Distance(left.Position(), right.Position()), 0.6F, 1e-4F);
}

TEST_F(ContactsTest, AWalkingCrowdKeepsItsBodiesAlmostADiameterApart) {
  engine.reset();
  const CrowdLayout layout(700, 1);
  CrowdScene scene(layout);
  for (int i = layout.FormingSteps(); i > 0; --i) scene.Step();
  const std::vector<Vec2> bodies = scene.BodyPositions();
  // The limit is 0.8 of a body's diameter, held against a mean, so single pairs may stand closer.
  EXPECT_GE(MeanNearestDistance(bodies), 0.8F * 2 * CrowdLayout::kBodyRadius);
  float widest = 0;
  for (const Vec2 body : bodies) widest = std::max(widest, Length(body));
  EXPECT_LT(widest, layout.CrowdRadius() * 1.3F);  // Formed: walked in from 1.4 times as far, none left behind.
  EXPECT_GT(scene.Hits(), 0);
  EXPECT_GT(scene.Found(), 0);
}

TEST_F(ContactsTest, ACallbackMayDestroyOrMoveWhatItTouches) {
  SceneObject& enemy = Circle("Enemy", "Enemy", {0, 0});
  SceneObject& shot = Circle("Shot", "PlayerBullet", {0.2F, 0});
  // The reference `shot` must not be used once its object is destroyed, so the test looks at this
  // handle afterwards.
  const Handle<SceneObject> gone = &shot;
  SceneObject& pierce = Circle("Pierce", "PlayerBullet", {-0.2F, 0});
  SceneObject& pusher = Circle("Pusher", "PlayerBullet", {0, 0.2F});
  OnEnter(shot) = [&shot](Collider& /*enemy*/) { Destroy(shot); };
  OnEnter(pusher) = [](Collider& enemy) { enemy.Object().SetPosition({9, 0}); };
  Steps(3);
  // The shot went at its own first touch, the pusher drove the enemy away; whoever heard an enter hears an exit.
  EXPECT_FALSE(gone);
  // Which of the touches is told first is left open: the shot may be gone before the enemy hears
  // of it. So the check ties exits to enters and does not ask for a fixed list.
  for (const std::string name : {"Shot", "Pierce", "Pusher"}) {
    const auto& heard = Heard(enemy);
    const bool entered = std::ranges::count(heard, "enter " + name) == 1;
    EXPECT_EQ(std::ranges::count(heard, "exit " + name), entered ? 1 : 0) << name;
  }
  // The enter is due even if the pusher has already moved the enemy in the same step. No stay
  // follows, as by the next step the enemy is 9 units away.
  EXPECT_THAT(Heard(pierce), ElementsAre("enter Enemy", "exit Enemy"));
  EXPECT_EQ(enemy.Position(), Vec2(9, 0));
}

TEST_F(ContactsTest, WhenOneComponentEndsATouchOnlyThoseThatHeardItsEnterHearItsExit) {
  SceneObject& shot = Circle("Shot", "PlayerBullet", {0, 0});  // Its listener comes before the killer.
  struct Killer : Component {
    void OnContactEnter(Collider& other) override { Destroy(other.Object()); }
  };
  shot.Add<Killer>();
  // Third in line, after the killer: by its turn the enemy is destroyed and the touch over. It
  // must hear neither the enter nor an exit for an enter it was not told of.
  auto& after = shot.Add<Listener>();
  Circle("Enemy", "Enemy", {0.2F, 0});
  Steps(2);
  EXPECT_THAT(Heard(shot), ElementsAre("enter Enemy", "exit Enemy"));
  EXPECT_THAT(after.heard, ElementsAre());
}

TEST_F(ContactsTest, AnObjectDestroyedInItsOwnCallbackLeavesTheOthersHearingTheRest) {
  SceneObject& enemy = Circle("Enemy", "Enemy", {0, 0});
  const Handle<SceneObject> gone = &enemy;
  std::vector<Handle<SceneObject>> shots;
  for (int i = 0; i < 5; ++i) {
    SceneObject& shot = Circle("Shot" + std::to_string(i), "PlayerBullet", {0.1F * static_cast<float>(i), 0});
    shots.emplace_back(&shot);
    OnEnter(shot) = [&shot](Collider& /*enemy*/) { Destroy(shot); };
  }
  // The expected outcome rests on the order of telling: shots in the order they were made, and the
  // enemy before the shot. Shot0 and Shot1 hear their enter and destroy themselves; at Shot2 the
  // enemy goes first, so Shot2, Shot3 and Shot4 remain.
  OnEnter(enemy) = [&enemy](Collider& shot) {
    if (shot.Object().name == "Shot2") Destroy(enemy);
  };
  Steps(2);
  // The enemy went while telling of Shot2, which so never heard of it.
  EXPECT_FALSE(gone);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(shots[i] == nullptr, i < 2) << i;
  EXPECT_THAT(Heard(*shots[2]), ElementsAre());
  // The slots freed in the turmoil serve a new one, which the rest then hit.
  Circle("Late", "Enemy", {0, 0});
  // The three shots left stand 0.2 to 0.4 from the new enemy, well within 1, so each hears an
  // enter and destroys itself through its callback.
  Steps(1);
  for (const Handle<SceneObject>& shot : shots) EXPECT_FALSE(shot);
}

}  // namespace
}  // namespace orvell
