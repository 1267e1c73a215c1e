#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace orvell {

struct VehicleConfig;
namespace ui {
class Text;
}  // namespace ui

/// What the browsed vehicle brings to a run: its weapon, and its hit points, attack and speed with its level, the
/// permanent upgrades and the equipped item, as the run will start with them.
class VehicleInfoPanel : public Component {
 public:
  void Describe(Fields& fields) override;

  void Refresh(const VehicleConfig& vehicle);

  Handle<ui::Text> textWeapon;
  Handle<ui::Text> textHp;
  Handle<ui::Text> textAttack;
  Handle<ui::Text> textSpeed;
  /// The equipped item and what it does, or that there is none.
  Handle<ui::Text> textEquipment;
};

}  // namespace orvell
