/*
 * Throws spears and keeps lightning chains between those that have landed. ExcuteSkill picks the
 * target points and SpawnBullet launches a spear at each. A spear reports back through AddLanded
 * when it lands and through StopSpear when it ends, and both rebuild the chains in SetChain. The
 * lists hold handles that read as empty once their object is gone, so SpawnBullet and SetChain
 * prune the spears first.
 */
#include "gameplay/weapons/strikes/zeus_spear_active_skill.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/time/random.h"
#include "foundation/debug_custom.h"
#include "foundation/helper.h"
#include "gameplay/weapons/strikes/zeus_spear_bullet.h"
#include "gameplay/weapons/strikes/zeus_spear_chain_lightning.h"

namespace orvell {
namespace {

const Registered<ZeusSpearActiveSkill> kZeusSpearActiveSkill;

/// Draws of a partner that may name the spear itself before each further one is logged.
constexpr int kQuietRedraws = 100;

// Keeps the remaining handles in their order, so the landed spears stay in landing order.
template <class T>
void DropGone(std::vector<Handle<T>>& list) {
  std::erase_if(list, [](const Handle<T>& held) { return !held; });
}

}  // namespace

void ZeusSpearActiveSkill::Describe(Fields& fields) {
  ActiveSkill::Describe(fields);
  fields("chainPrefabs", chainPrefabs);
}

void ZeusSpearActiveSkill::Check(Checks& checks) const {
  checks.That(bulletPrefabs && bulletPrefabs->Object().Get<ZeusSpearBullet>() != nullptr,
              "bulletPrefabs must name a template with a ZeusSpearBullet");
  checks.That(chainPrefabs && chainPrefabs->Object().Get<ZeusSpearChainLightning>() != nullptr,
              "chainPrefabs must name a template with a ZeusSpearChainLightning");
}

void ZeusSpearActiveSkill::Init() {
  ActiveSkill::Init();
  // The first volley is still in the air: spears join the list only as they land.
  activeZeusSpear.clear();
  activeChain.clear();
}

void ZeusSpearActiveSkill::Dispose() {
  // Nothing that it threw may call it once it is gone, nor go on burning without it.
  for (const Handle<ZeusSpearChainLightning>& chain : activeChain) Helper::Despawn(chain.Get());
  activeChain.clear();
  activeZeusSpear.clear();
  for (const Handle<ZeusSpearBullet>& held : thrown) {
    if (ZeusSpearBullet* spear = held) {
      // With the link cleared, the spear's Despawn makes no StopSpear call back into this weapon.
      spear->parentSkill = {};
      spear->Despawn();
    }
  }
  thrown.clear();
  ActiveSkill::Dispose();
}

void ZeusSpearActiveSkill::ExcuteSkill() {
  if (hasEquipment) {
    if (baseBulletNumb <= 0) return;
    // A ring, at whole-degree steps.
    const int start = Random::Range(0, 360);
    // Integer division: 7 spears stand 51 degrees apart, and the gap that closes the ring is 54.
    const int step = 360 / baseBulletNumb;
    for (int i = 0; i < baseBulletNumb; ++i) {
      SpawnBullet(Helper::GetPositionFromAngle(Position(), static_cast<float>(start + step * i), Maxdistance));
    }
  } else {
    for (int i = 0; i < baseBulletNumb; ++i) SpawnBullet(Position() + Random::InDisc() * Maxdistance);
  }
}

void ZeusSpearActiveSkill::SpawnBullet(Vec2 point) {
  auto* spear = Helper::SpawnBullet<ZeusSpearBullet>(bulletPrefabs, Position());
  if (spear == nullptr) return;
  DropGone(thrown);
  thrown.emplace_back(spear);
  // The spear reads its target when it is shot and the other two when it lands, so all are set
  // before InitBullet.
  spear->targetPos = point;
  spear->parentSkill = this;
  spear->IsEvole = IsEvoleSkill;
  InitBullet(*spear);
}

void ZeusSpearActiveSkill::SetChain() {
  for (const Handle<ZeusSpearChainLightning>& chain : activeChain) Helper::Despawn(chain.Get());
  activeChain.clear();
  DropGone(activeZeusSpear);
  // The spears still list the chains just despawned. Emptied, each list counts only chains of this
  // rebuild, which the sum for want relies on.
  for (const Handle<ZeusSpearBullet>& spear : activeZeusSpear) spear->listChain.clear();
  const int count = static_cast<int>(activeZeusSpear.size());
  if (count < 2) return;
  // With four spears and a baseHitEffect of 2, each wants 2 chains. If the first spear draws the
  // second and third as partners, the second already has one and makes only one more.
  const int wanted = std::min(count, baseHitEffect);
  for (int s = 0; s < count; ++s) {
    ZeusSpearBullet& spear = *activeZeusSpear[s];
    // A chain counts for both of its spears, so those joined earlier need fewer of their own.
    const int want = wanted - static_cast<int>(spear.listChain.size());
    // A spear that earlier ones drew often can hold more than wanted; want is then negative and
    // the loop adds nothing.
    for (int c = 0; c < want; ++c) {
      int partnerIndex = Random::Range(0, count);
      // Ends only on another spear's index; one exists, because count is at least 2 here.
      for (int redraws = 1; partnerIndex == s; ++redraws) {
        if (redraws > kQuietRedraws) DebugCustom::LogError("Null Here, Check Logic");
        partnerIndex = Random::Range(0, count);
      }
      ZeusSpearBullet& partner = *activeZeusSpear[partnerIndex];
      auto* chain = Helper::SpawnBullet<ZeusSpearChainLightning>(chainPrefabs, spear.Position());
      if (chain == nullptr) return;
      const Vec2 span = partner.Position() - spear.Position();
      // The chain extends from its own position along its right axis, so its rotation and distance
      // must be set before it is shot.
      chain->Object().SetLocalRotation(Helper::Get2DAngle(span));
      chain->distance = glm::length(span);
      InitBullet(*chain);
      spear.listChain.emplace_back(chain);
      partner.listChain.emplace_back(chain);
      activeChain.emplace_back(chain);
    }
  }
}

void ZeusSpearActiveSkill::AddLanded(ZeusSpearBullet& spear) {
  activeZeusSpear.emplace_back(&spear);
  SetChain();
}

void ZeusSpearActiveSkill::StopSpear(ZeusSpearBullet& spear) {
  const auto found = std::ranges::find(activeZeusSpear, &spear, &Handle<ZeusSpearBullet>::Get);
  if (found == activeZeusSpear.end()) return;
  // Taken out before the rebuild, so that no new chain runs to the spear that is ending.
  activeZeusSpear.erase(found);
  SetChain();
}

}  // namespace orvell
