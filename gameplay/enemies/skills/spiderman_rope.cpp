/*
 * Loads the rope from content: a pooled object's fields plus the child where the enemy hangs.
 */
#include "gameplay/enemies/skills/spiderman_rope.h"

#include "engine/content/fields.h"

namespace orvell {
namespace {

const Registered<SpidermanRope> kSpidermanRope;

}  // namespace

void SpidermanRope::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("childTransform", childTransform);
}

}  // namespace orvell
