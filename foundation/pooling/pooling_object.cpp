/*
 * Gives a pooled object back through the `ObjectPooler` instance and stops the tweens, timers and
 * routines of its use, both then and when it is merely deactivated.
 */
#include "foundation/pooling/pooling_object.h"

#include <utility>

#include "engine/animation/tween.h"
#include "engine/content/fields.h"
#include "foundation/pooling/object_pooler.h"
#include "foundation/pooling/pickup.h"

namespace orvell {
namespace {

const Registered<PoolingObject> kPoolingObject;

}  // namespace

void PoolingObject::Describe(Fields& fields) {
  fields("poolingKey", poolingKey).NotEmpty();
  fields("dontNeedDespawn", dontNeedDespawn);
}

void PoolingObject::Despawn() {
  StopWhatItStarted();
  if (ObjectPooler* pooler = ObjectPooler::Instance) pooler->Despawn(this);
}

void PoolingObject::OnDisable() { StopWhatItStarted(); }

Pickup* PoolingObject::AsPickup() {
  // The flag is set before the cast, so a null result is remembered too and an object that is no
  // pickup is not cast again.
  if (!std::exchange(pickupFound, true)) pickup = dynamic_cast<Pickup*>(this);
  return pickup;
}

void PoolingObject::StopWhatItStarted() {
  Tweens::Kill(Object());
  if (disposable) disposable->Dispose();
  StopRoutines();
}

}  // namespace orvell
