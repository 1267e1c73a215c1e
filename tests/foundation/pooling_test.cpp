/*
 * Follows pooled objects through their life: taken by key, used, given back to an inactive list,
 * reused and at last destroyed. Spark records what a hand-out does and starts timers that must end
 * with the use, while Orb gives itself back in the middle of the pooler's walk over the live
 * pickups. The tests go through the pooler directly or through the helpers for spawning, effects
 * and sounds. A reused object is the same instance as before, so whatever one use starts or
 * changes can reach the next unless it is cleared.
 */
#include "engine/content/fields.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/time/disposables.h"
#include "foundation/helper.h"
#include "foundation/pooling/audio_source_pooling_obj.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/pooling/pickup.h"
#include "foundation/pooling/pooling_object.h"
#include "gameplay/effects/animation_effect.h"
#include "gameplay/effects/data_effect.h"
#include "gameplay/run/data_manager.h"
#include "tests/foundation/managers_fixture.h"

namespace orvell {
namespace {

/// Counts its hand-outs, and keeps a timer of its own apart from its pooled set.
class Spark : public PoolingObject {
 public:
  // Runs at each hand-out, not once per object, so the counts add up over all uses.
  void OnSpawn() override {
    ++spawns;
    // Shows where the object stands at this moment, before the caller has placed it.
    spawnedAt = Position();
    // One timer goes to Timers() and one to a separate set; giving the object back has to stop
    // both.
    Timers().After(1, [this] { ++fired; });
    ownTimers.After(1, [this] { ++fired; });
  }

  int spawns = 0;
  int fired = 0;
  Vec2 spawnedAt{0};
  Disposables ownTimers{*this};
};

// Makes the type known by its name, so that the templates below can use it as a component.
const Registered<Spark> kSpark;

/// A pickup that is collected, and given back, at its second update.
class Orb : public PoolingObject, public Pickup {
 public:
  void OnUpdate(float /*frameTime*/) override {
    // Gives itself back from within the pooler's walk, which shortens the list being walked.
    if (++updates == 2) Despawn();
  }

  int updates = 0;
};

const Registered<Orb> kOrb;

class PoolingTest : public ManagersFixture {
 protected:
  void SetUp() override {
    // Spark and OtherSpark share a key and so a pool; Stay has its own key and the flag that keeps
    // it active when given back.
    StartManagers(R"(
Spark: {Spark: {poolingKey: spark}}
OtherSpark: {Spark: {poolingKey: spark}}
Stay: {Spark: {poolingKey: stay, dontNeedDespawn: true}}
Orb: {Orb: {poolingKey: orb}}
Plain: {}
Holder: {})");
    pooler = &ObjectPooler::Instance->Object();
  }

  template <class T = Spark>
  T& Take(std::string_view name) {
    // The name must belong to a template with a T, as the result is dereferenced at once.
    return *ObjectPooler::Instance->Spawn(content->FindTemplate<T>(name));
  }
  // Throws for a key without a pool, so a pool that was never made fails the test.
  const Pool& PoolOf(const std::string& key) { return ObjectPooler::Instance->Pools().at(key); }

  SceneObject* pooler = nullptr;
};

TEST_F(PoolingTest, AnEmptyPoolMakesANewObjectEachTimeAndReusesTheOldestFirst) {
  std::vector<Spark*> sparks;
  for (int i = 0; i < 10; ++i) sparks.push_back(&Take("Spark"));
  EXPECT_EQ(PoolOf("spark").activeList.size(), 10U);

  // Given back in the order 3, 1, so number 3 has waited longest and is reused first, which leaves
  // number 1 in the inactive list.
  sparks[3]->Despawn();
  sparks[1]->Despawn();
  EXPECT_FALSE(sparks[3]->Object().IsActive());
  // The key, not the template, names the pool.
  Spark& again = Take("OtherSpark");
  EXPECT_EQ(&again, sparks[3]);
  EXPECT_TRUE(again.Object().IsActive());
  EXPECT_EQ(again.spawns, 2);
  EXPECT_EQ(PoolOf("spark").deactiveList.size(), 1U);
}

TEST_F(PoolingTest, NothingThatAUseStartedActsAfterTheObjectIsGivenBack) {
  Spark& spark = Take("Spark");
  spark.Despawn();
  // Long enough for both timers, which were due after 1 second.
  Run(2);
  EXPECT_EQ(spark.fired, 0);

  Take("Spark");
  Run(1.5);
  // The same instance, whose count is not reset between uses: 2 is the new pair alone, and more
  // would mean that timers of the first use had come through.
  EXPECT_EQ(spark.fired, 2);
}

TEST_F(PoolingTest, AnObjectGivenBackTwiceIsHandedOutOnce) {
  Spark& spark = Take("Spark");
  spark.Despawn();
  // Listed twice, one object would be handed to two users at once.
  spark.Despawn();
  EXPECT_EQ(&Take("Spark"), &spark);
  EXPECT_NE(&Take("Spark"), &spark);
}

TEST_F(PoolingTest, AnObjectThatNeedsNoDespawnStaysActiveUnderThePooler) {
  Spark& spark = Take("Stay");
  spark.Despawn();
  // As it stays active, its return shows only in its parent and its local position.
  EXPECT_TRUE(spark.Object().IsActiveInScene());
  EXPECT_EQ(spark.Object().Parent(), pooler);
  EXPECT_EQ(spark.Object().LocalPosition(), Vec2(0));
}

TEST_F(PoolingTest, AnObjectOfAnUnknownKeyJoinsANewPoolWhenGivenBack) {
  // Made straight from its template, so the pooler has not met its key until the object is given
  // back.
  Spark& placed = *Spawn("Spark").Get<Spark>();
  placed.Despawn();
  EXPECT_EQ(PoolOf("spark").deactiveList.size(), 1U);
  EXPECT_EQ(&Take("Spark"), &placed);
}

TEST_F(PoolingTest, ClearingGivesEverythingBackAndDestroysIt) {
  Take("Spark");
  Take("Stay");
  Take("Spark").Despawn();
  // Three objects were made, as the first Spark was still in use when the second was taken. One of
  // them is inactive by now and is counted all the same.
  const int managers = Scene::Current().ObjectCount() - 3;
  ObjectPooler::Instance->ClearPool();
  EXPECT_TRUE(ObjectPooler::Instance->Pools().empty());
  EXPECT_EQ(Scene::Current().ObjectCount(), managers);
}

TEST_F(PoolingTest, SpawningPlacesTheObjectOnlyAfterThePoolHasHandedItOut) {
  Spark& first = Take("Spark");
  first.SetPosition({-5, -5});
  first.Despawn();

  SceneObject& holder = Spawn("Holder");
  holder.SetPosition({1, 1});
  Spark* spark = Helper::Spawn<Spark>(content->FindTemplate<Spark>("Spark"), {3, 4}, 30, &holder);
  ASSERT_EQ(spark, &first);
  // OnSpawn ran while the object still stood where its last use had left it, so code there must
  // not rely on the new place, parent or rotation.
  EXPECT_EQ(spark->spawnedAt, Vec2(-5, -5));
  EXPECT_EQ(spark->Object().Parent(), &holder);
  // A position in the scene, not relative to the holder at (1, 1).
  EXPECT_EQ(spark->Position(), Vec2(3, 4));
  EXPECT_FLOAT_EQ(spark->Object().Rotation(), 30);
  // The template has no Orb, so the caller gets null and not a component of another type.
  EXPECT_EQ(Helper::Spawn<Orb>(content->FindTemplate<Spark>("Spark"), {0, 0}), nullptr);

  Spark* effect = Helper::SpawnEffect<Spark>(content->FindTemplate<Spark>("Spark"), {2, 0}, nullptr, 1.5F);
  EXPECT_EQ(effect->Object().Parent(), nullptr);
  EXPECT_EQ(effect->Object().LocalScale(), Vec2(1.5F));
  EXPECT_FLOAT_EQ(effect->Object().Rotation(), 0);
}

TEST_F(PoolingTest, EffectsByKeyComeFromTheCatalogue) {
  EXPECT_EQ(Helper::PlayFx("hit_spark", {0, 0}), nullptr) << "no catalogue before the run's data";
  DataEffect catalogue;
  catalogue.dictEffect["hit_spark"] = content->FindTemplate<AnimationEffect>("HitSpark");
  Spawn("Plain").Add<DataManager>().dataEffect = &catalogue;
  // A key that the catalogue lacks gives null as well, so callers have to check the result.
  EXPECT_EQ(Helper::PlayFx("smoke", {0, 0}), nullptr);
  PoolingObject* spark = Helper::PlayFx("hit_spark", {2, 3});
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->Position(), Vec2(2, 3));
}

TEST_F(PoolingTest, ASoundSourceIsPlacedAtTheCameraAndMovesWithIt) {
  Camera& camera = *Camera::Main();
  camera.SetPosition({4, -2});
  AudioSourcePoolingObj* source = Helper::SpawnAudioSource(content->FindTemplate<AudioSourcePoolingObj>("SoundSource"));
  // Being a child is what makes it move along; an equal position alone would hold only for this
  // moment.
  EXPECT_EQ(source->Object().Parent(), &camera.Object());
  EXPECT_EQ(source->Position(), Vec2(4, -2));
}

TEST_F(PoolingTest, GivingBackAnObjectThatIsNotPooledDestroysIt) {
  SceneObject& plain = Spawn("Plain");
  // Without a pooling component there is no pool to return to. The Spark below goes to its
  // inactive list instead and stays alive.
  Helper::Despawn(&plain);
  EXPECT_TRUE(plain.IsDestroyed());

  Spark& spark = Take("Spark");
  Helper::Despawn(&spark.Object());
  EXPECT_FALSE(spark.IsDestroyed());
  EXPECT_EQ(PoolOf("spark").deactiveList.size(), 1U);
}

TEST_F(PoolingTest, EveryLivePickupIsUpdatedEachFrameUntilItIsGivenBack) {
  ObjectPooler& pool = *ObjectPooler::Instance;
  std::vector<Orb*> orbs;
  for (int i = 0; i < 3; ++i) {
    orbs.push_back(&Take<Orb>("Orb"));
    // Taking a pickup does not put it on this list, so the test adds it.
    pool.listItemInGames.emplace_back(orbs.back());
  }
  orbs[1]->updates = 1;  // Collected at the first walk.
  // First walk: 0 is updated, 1 is collected and removed, and 2 slides into the slot that the walk
  // has just passed. Second: 0 is collected and 2 slides again. Third: 2 gets its first update.
  pool.OnUpdate(0.1F);
  EXPECT_EQ(pool.listItemInGames.size(), 2U);
  pool.OnUpdate(0.1F);
  pool.OnUpdate(0.1F);
  ASSERT_EQ(pool.listItemInGames.size(), 1U);
  EXPECT_EQ(pool.listItemInGames[0].Get(), orbs[2]);
  // The list is walked by index, so the pickup after one that was collected waits for the next frame.
  EXPECT_EQ(orbs[0]->updates, 2);
  EXPECT_EQ(orbs[2]->updates, 1);
}

}  // namespace
}  // namespace orvell
