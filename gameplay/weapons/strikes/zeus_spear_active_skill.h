#pragma once

#include <vector>

#include "gameplay/weapons/active_skill.h"

namespace orvell {

class ZeusSpearBullet;
class ZeusSpearChainLightning;

/// Throws spears that stick in the ground around the vehicle; lightning chains join the landed spears, each spear to
/// as many others as the weapon has effects. A disposed weapon takes its spears and chains with it.
class ZeusSpearActiveSkill : public ActiveSkill {
 public:
  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void Init() override;
  void Dispose() override;
  void ExcuteSkill() override;

  /// A spear from the vehicle to `point`.
  void SpawnBullet(Vec2 point);
  /// Every chain anew, between the landed spears.
  void SetChain();
  /// A spear that has landed joins the others, and the chains are made anew.
  void AddLanded(ZeusSpearBullet& spear);
  /// A spear that ends leaves the landed ones, and the chains are made anew; nothing for one that is not among them.
  void StopSpear(ZeusSpearBullet& spear);

  const std::vector<Handle<ZeusSpearBullet>>& ActiveSpears() const { return activeZeusSpear; }
  const std::vector<Handle<ZeusSpearChainLightning>>& ActiveChains() const { return activeChain; }

  Template<PoolingObject> chainPrefabs;

 private:
  /// Landed and not yet stopped, in landing order.
  std::vector<Handle<ZeusSpearBullet>> activeZeusSpear;
  std::vector<Handle<ZeusSpearChainLightning>> activeChain;
  /// Every spear thrown that may still be in play, flying or landed: a pooled one reads as gone once it is back.
  std::vector<Handle<ZeusSpearBullet>> thrown;
};

}  // namespace orvell
