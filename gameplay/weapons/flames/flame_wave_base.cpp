/*
 * Reads the spinning head and the nozzles from content, and checks that there is a nozzle, since
 * waves start from nothing else.
 */
#include "gameplay/weapons/flames/flame_wave_base.h"

#include "engine/content/checks.h"
#include "engine/content/fields.h"

namespace orvell {
namespace {

const Registered<FlameWaveBase> kFlameWaveBase;

}  // namespace

void FlameWaveBase::Describe(Fields& fields) {
  fields("rotationBase", rotationBase);
  fields("gunTransform", gunTransform);
}

void FlameWaveBase::Check(Checks& checks) const {
  checks.That(!gunTransform.empty(), "gunTransform must list at least one nozzle");
}

}  // namespace orvell
