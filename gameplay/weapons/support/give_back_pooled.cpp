#include "gameplay/weapons/support/give_back_pooled.h"

#include "foundation/pooling/pooling_object.h"

namespace orvell {

void GiveBackPooled(SceneObject& holder) {
  for (PoolingObject* pooled : holder.GetAllInChildren<PoolingObject>()) {
    // One that rides on another pooled object has gone out with it already.
    if (&pooled->Object() == &holder || !pooled->Object().IsWithin(holder)) continue;
    pooled->Object().SetParent(nullptr);
    if (pooled->Object().IsActive()) pooled->Despawn();
  }
}

}  // namespace orvell
