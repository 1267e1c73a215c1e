#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "engine/time/disposables.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/pooling/pooling_object.h"
#include "tests/support/engine_fixture.h"

namespace orvell {
namespace {

/// Counts its hand-outs, and keeps a timer of its own apart from its pooled set.
class Spark : public PoolingObject {
 public:
  void OnSpawn() override {
    ++spawns;
    Timers().After(1, [this] { ++fired; });
    ownTimers.After(1, [this] { ++fired; });
  }

  int spawns = 0;
  int fired = 0;
  Disposables ownTimers{*this};
};

const Registered<Spark> kSpark;

class PoolingTest : public EngineFixture {
 protected:
  void SetUp() override {
    Start(R"(
Pooler: {ObjectPooler: {}}
Spark: {Spark: {poolingKey: spark}}
OtherSpark: {Spark: {poolingKey: spark}}
Stay: {Spark: {poolingKey: stay, dontNeedDespawn: true}})");
    pooler = &Spawn("Pooler").Get<ObjectPooler>()->Object();
    ObjectPooler::Instance->Init();
  }

  Spark& Take(std::string_view name) { return *ObjectPooler::Instance->Spawn(content->FindTemplate<Spark>(name)); }
  const Pool& PoolOf(const std::string& key) { return ObjectPooler::Instance->Pools().at(key); }

  SceneObject* pooler = nullptr;
};

TEST_F(PoolingTest, AnEmptyPoolMakesANewObjectEachTimeAndReusesTheOldestFirst) {
  std::vector<Spark*> sparks;
  for (int i = 0; i < 10; ++i) sparks.push_back(&Take("Spark"));
  EXPECT_EQ(PoolOf("spark").activeList.size(), 10U);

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
  Run(2);
  EXPECT_EQ(spark.fired, 0);

  Take("Spark");
  Run(1.5);
  EXPECT_EQ(spark.fired, 2);
}

TEST_F(PoolingTest, AnObjectGivenBackTwiceIsHandedOutOnce) {
  Spark& spark = Take("Spark");
  spark.Despawn();
  spark.Despawn();
  EXPECT_EQ(&Take("Spark"), &spark);
  EXPECT_NE(&Take("Spark"), &spark);
}

TEST_F(PoolingTest, AnObjectThatNeedsNoDespawnStaysActiveUnderThePooler) {
  Spark& spark = Take("Stay");
  spark.Despawn();
  EXPECT_TRUE(spark.Object().IsActiveInScene());
  EXPECT_EQ(spark.Object().Parent(), pooler);
  EXPECT_EQ(spark.Object().LocalPosition(), Vec2(0));
}

TEST_F(PoolingTest, AnObjectOfAnUnknownKeyJoinsANewPoolWhenGivenBack) {
  Spark& placed = *Spawn("Spark").Get<Spark>();
  placed.Despawn();
  EXPECT_EQ(PoolOf("spark").deactiveList.size(), 1U);
  EXPECT_EQ(&Take("Spark"), &placed);
}

TEST_F(PoolingTest, ClearingGivesEverythingBackAndDestroysIt) {
  Take("Spark");
  Take("Stay");
  Take("Spark").Despawn();
  EXPECT_EQ(Scene::Current().ObjectCount(), 4);
  ObjectPooler::Instance->ClearPool();
  EXPECT_TRUE(ObjectPooler::Instance->Pools().empty());
  EXPECT_EQ(Scene::Current().ObjectCount(), 1);
}

}  // namespace
}  // namespace orvell
