#pragma once

#include "engine/scene/component.h"

namespace orvell {

struct DataZone;
struct DataZoneChestDrop;
struct DataGlobalUpgrade;
struct DataEffect;

/// Holds the run's data: the zones, the drops, the upgrade factors and the effect catalogue.
class DataManager : public Component, public Singleton<DataManager> {
 public:
  void Describe(Fields& fields) override;
  void OnCreate() override { BecomeInstance(); }

  const DataZone* dataZoneMultiplier = nullptr;
  const DataZoneChestDrop* dataZoneChestDrop = nullptr;
  const DataGlobalUpgrade* dataGlobalUpgrade = nullptr;
  const DataEffect* dataEffect = nullptr;
};

}  // namespace orvell
