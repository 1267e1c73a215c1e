#pragma once

#include "gameplay/enemies/skills/enemy_attack_skill.h"

namespace orvell {

class SpidermanRope;

/// At every spawn its owner swings in on a thread hung above the screen, under an anchor that keeps its place above
/// the moving vehicle, then lets go with a spinning jump and walks. An owner that dies on the thread ends the swing,
/// and the thread goes back to its pool.
class SpidermanSkill : public EnemyAttackSkill {
 public:
  void Describe(Fields& fields) override;

  void OnInit() override { ExcuteSkill(); }
  void ExcuteSkill() override;

  /// The thread that is out, while the swing lasts.
  SpidermanRope* Rope() const { return rope; }

  Template<SpidermanRope> spidermanRopePrefabs;
  /// World units that the anchor keeps from the screen's sides, and of the jump at the end: its length and height.
  float offsetPos = 2;

 protected:
  void StopListening() override;

 private:
  void Swing();
  void LetGo();

  Handle<SpidermanRope> rope;
};

}  // namespace orvell
