#pragma once

#include "foundation/breakable.h"
#include "foundation/pooling/pooling_object.h"

namespace orvell {

/// A chest on the field that breaks at the first touch or hit and leaves one pickup, drawn by weight.
class ChestInGame : public PoolingObject, public Breakable {
 public:
  void Describe(Fields& fields) override;
  void OnContactEnter(Collider& other) override;
  void Hit() override;

  Template<PoolingObject> fxChestExplose;
};

}  // namespace orvell
