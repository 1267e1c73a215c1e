/*
 * Fills the run's shared data pointers from content fields; other code reads them through
 * Instance, as GameplayManager::StartGame does for the play time, and cannot change the records
 * through these const pointers.
 */
#include "gameplay/run/data_manager.h"

#include "engine/content/fields.h"
#include "foundation/records/data_global_upgrade.h"
#include "foundation/records/data_zone.h"
#include "foundation/records/data_zone_chest_drop.h"
#include "gameplay/effects/data_effect.h"

namespace orvell {
namespace {

const Registered<DataManager> kDataManager;

}  // namespace

void DataManager::Describe(Fields& fields) {
  fields("dataZoneMultiplier", dataZoneMultiplier);
  fields("dataZoneChestDrop", dataZoneChestDrop);
  fields("dataGlobalUpgrade", dataGlobalUpgrade);
  fields("dataEffect", dataEffect);
}

}  // namespace orvell
