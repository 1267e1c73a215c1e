/*
 * Loads a background tile: the pooled object's fields plus the renderer whose sprite `MapLooper`
 * sets.
 */
#include "gameplay/map/map_element.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"

namespace orvell {
namespace {

const Registered<MapElement> kMapElement;

}  // namespace

void MapElement::Describe(Fields& fields) {
  PoolingObject::Describe(fields);
  fields("icon", icon);
}

}  // namespace orvell
