#include "tools/playtest/game_lines.h"

#include <fmt/core.h>

#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/application.h"
#include "engine/core/enum_names.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/pointer_router.h"
#include "foundation/constant.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/pooling/object_pooler.h"
#include "gameplay/enemies/enemy.h"
#include "gameplay/run/enemy_spawner.h"
#include "gameplay/run/gameplay_manager.h"
#include "gameplay/skills/skill_controller.h"
#include "gameplay/waves/endless_map_spawner.h"
#include "gameplay/waves/map_spawner.h"
#include "screens/framework/ui_base.h"
#include "services/standins/advert_card.h"
#include "tools/playtest/playtest.h"

namespace orvell {
namespace {

using Json = Playtest::Json;

/// The screens that are open, bottom to top by their place in the scene, and the advert when one is up.
std::vector<std::string> OpenScreens() {
  std::vector<std::string> names;
  for (const UIBase* screen : Scene::Current().Root().GetAllInChildren<UIBase>()) {
    if (screen->IsOpen()) names.emplace_back(screen->Type().name);
  }
  if (AdvertCard::Current() != nullptr) names.emplace_back("Advert");
  return names;
}

bool IsOpen(std::string_view screen) {
  for (const std::string& name : OpenScreens()) {
    if (name == screen) return true;
  }
  return false;
}

/// A stored text as JSON, or as it stands when it is none.
Json Stored(std::string_view key) {
  const std::string text = Application::Encrypted().GetString(key);
  const Json parsed = Json::parse(text, nullptr, false);
  return parsed.is_discarded() ? Json(text) : parsed;
}

/// The mean distance in world units from the vehicle to the live enemies, 0 when there are none: how far the crowd
/// is kept off.
float CrowdDistance(Vec2 vehicle) {
  float total = 0;
  int count = 0;
  for (const Enemy* enemy : EnemySpawner::Instance->listActiveEnemy) {
    if (!enemy->IsAlive()) continue;
    total += Distance(vehicle, enemy->Position());
    ++count;
  }
  return count > 0 ? total / static_cast<float>(count) : 0.0F;
}

Json RunState() {
  const GameplayManager& run = *GameplayManager::Instance;
  const Player& player = *Player::Instance;
  // Until the start-up has loaded the profile in the first frame, the vehicle has no attributes.
  const bool started = player.playerStats != nullptr;
  const ObjectPooler* pool = ObjectPooler::Instance;
  Json skills = Json::object();
  if (const SkillController* inventory = SkillController::Instance) {
    for (const auto& [key, level] : inventory->dicStringCurrentSkill) skills[key] = level;
  }
  return {{"type", EnumName(run.CurrentGameplayType())},
          {"time", run.CurrentTimePlay()},
          {"level", run.CurrentLevel()},
          {"kills", run.CurrentKillCount()},
          {"coins", run.CurrentCoinCount()},
          {"hp", started ? player.CurrentHp() : 0.0F},
          {"maxHp", started ? player.MaxHp() : 0.0F},
          {"enemies", EnemySpawner::Instance->CurrentEnemy()},
          {"crowdDistance", CrowdDistance(player.Position())},
          {"damage", run.damageDealt},
          {"absorb", started ? player.AbsorbRange() : 0.0F},
          {"pickups", pool != nullptr ? pool->listItemInGames.size() : 0},
          {"orbs", pool != nullptr ? pool->listExp.size() : 0},
          {"x", player.Position().x},
          {"y", player.Position().y},
          {"skills", skills}};
}

/// Keeps a crowd of enemies of the run's own kinds around the vehicle, which takes no harm meanwhile unless the
/// crowd is a harmful one.
class Crowd {
 public:
  void Keep(int count, bool harmful) {
    if (!GameplayManager::Instance) throw std::runtime_error("this scene plays no runs");
    wanted = count;
    GameplayManager::Instance->lockExp = count > 0;
    if (count > 0 && !harmful) {
      Player::Instance->SetImortal();
    } else {
      Player::Instance->StopImortal();
    }
  }

  void Step() const {
    if (wanted <= 0 || !GameplayManager::Instance || GameplayManager::Instance->State() != GameState::Gameplay) return;
    const Template<Enemy> kind = Kind();
    if (!kind) return;
    for (int count = EnemySpawner::Instance->CurrentEnemy(); count < wanted; ++count) {
      Enemy::SpawnEmptyEnemy(kind).Init(false, GameplayManager::Instance->GetMultiple(), 1, 1, 1, 1);
    }
  }

 private:
  static Template<Enemy> Kind() {
    const EnemySpawner& spawner = *EnemySpawner::Instance;
    if (spawner.currentMapSpawner) return spawner.currentMapSpawner->currentEnemyToSpawn;
    if (spawner.currentEndlessMapSpawner) return spawner.currentEndlessMapSpawner->currentEnemy;
    return {};
  }

  int wanted = 0;
};

/// A player of ordinary skill, by finger only.
class Bot {
 public:
  enum class Mode { Off, Stand, Drive, Heading };

  void SetMode(Mode value) {
    mode = value;
    if (!Steers()) LiftFinger();
  }

  /// Drives one way throughout, `degrees` counter-clockwise from the world's right, and presses again after
  /// whatever took the finger.
  void Hold(float degrees) {
    heading = DirectionOf(degrees);
    SetMode(Mode::Heading);
  }

  /// Before each frame.
  void Step() {
    if (mode == Mode::Off) return;
    ++frames;
    if (tapping) {
      Input::Current().Release(1, *std::exchange(tapping, std::nullopt));
      return;
    }
    if (frames % 6 != 0) return;
    // An advert is watched to its end and then closed, as a player would.
    if (const AdvertCard* advert = AdvertCard::Current()) {
      LiftFinger();
      if (advert->SecondsLeft() <= 0) TapFirst({"Advert"}, {"AdvertClose"});
      return;
    }
    if (TapFirst({"UISelectSkill"}, {"Body"})) return;
    if (TapFirst({"UIPopupOpenChest"}, {"Open", "Close"})) return;
    if (TapFirst({"PopupTut"}, {"buttonOverlay"})) return;
    if (TapNamed("TapToPlay")) return;
    const bool playing = GameplayManager::Instance && GameplayManager::Instance->State() == GameState::Gameplay;
    if (!Steers() || !playing) return LiftFinger();
    Steer();
  }

 private:
  static constexpr Vec2 kBase{270, 760};
  static constexpr float kReach = 60;

  /// Taps the first of those buttons that would take a tap while that screen is open.
  bool TapFirst(std::initializer_list<std::string_view> screens, std::initializer_list<std::string_view> names) {
    for (const std::string_view screen : screens) {
      if (!IsOpen(screen)) continue;
      for (const std::string_view name : names) {
        if (TapNamed(name)) return true;
      }
    }
    return false;
  }

  /// Taps that button if it would take a tap now.
  bool TapNamed(std::string_view name) {
    for (const ui::TappableButton& button : ui::TappableButtons()) {
      if (button.name != name) continue;
      LiftFinger();
      // Lifted on the next frame, as a real tap is.
      Input::Current().Press(1, button.area.Centre());
      tapping = button.area.Centre();
      return true;
    }
    return false;
  }

  bool Steers() const { return mode == Mode::Drive || mode == Mode::Heading; }

  /// The held heading, or away from the enemies near by, weighing the nearer more, and round in a wide circle when
  /// none is near.
  void Steer() {
    const Vec2 direction = mode == Mode::Heading ? heading : Dodge();
    // The canvas runs down where the world runs up.
    const Vec2 finger = kBase + Vec2(direction.x, -direction.y) * kReach;
    if (!down) {
      Input::Current().Press(0, kBase);
      down = true;
    }
    Input::Current().Move(0, finger);
    last = finger;
  }

  Vec2 Dodge() const {
    const Vec2 here = Player::Instance->Position();
    Vec2 away{0};
    for (const Enemy* enemy : EnemySpawner::Instance->listActiveEnemy) {
      const Vec2 offset = here - enemy->Position();
      const float distanceSquared = std::max(LengthSquared(offset), 0.05F);
      if (distanceSquared < 16) away += offset / distanceSquared;
    }
    const float circling = static_cast<float>(frames) * 0.004F;
    const Vec2 wander = DirectionOf(circling / kRadiansPerDegree) * 0.3F;
    return Normalized(away + wander - here * 0.02F);
  }

  void LiftFinger() {
    if (!down) return;
    Input::Current().Release(0, last);
    down = false;
  }

  Mode mode = Mode::Off;
  Vec2 heading{0, 1};
  long frames = 0;
  bool down = false;
  Vec2 last = kBase;
  /// Where the second finger is down for a tap.
  std::optional<Vec2> tapping;
};

}  // namespace

void AddGameLines(Playtest& playtest) {
  auto crowd = std::make_shared<Crowd>();
  auto bot = std::make_shared<Bot>();
  playtest.AddBeforeFrame([crowd, bot] {
    bot->Step();
    crowd->Step();
  });

  playtest.AddStatePart([](Json& state) {
    state["scene"] = Scene::Current().Index();
    state["screens"] = OpenScreens();
    state["profile"] = Stored(Constant::PLAYER_DATA);
    state["equipment"] = Stored(Constant::EQUIPMENT_DATA);
    // The development scenes play no runs.
    if (!GameplayManager::Instance || !Player::Instance) return;
    state["State"] = EnumName(GameplayManager::Instance->State());
    state["run"] = RunState();
  });

  playtest.AddCommand("until", [&playtest](const Playtest::Words& words, Json&) {
    if (words.size() != 3) throw std::runtime_error("'until' takes a screen and the seconds to wait at most");
    const std::string& screen = words[1];
    playtest.Advance(NumberArgument(words, 2), [&screen] { return IsOpen(screen); });
    if (!IsOpen(screen)) throw std::runtime_error(fmt::format("'{}' did not open in time", screen));
  });

  playtest.AddCommand("bot", [bot](const Playtest::Words& words, Json&) {
    // A heading takes its degrees after it; the other modes stand alone.
    const bool heading = words.size() == 3 && words[1] == "heading";
    const std::string mode = words.size() == 2 || heading ? words[1] : "";
    if (mode == "drive") {
      bot->SetMode(Bot::Mode::Drive);
    } else if (mode == "stand") {
      bot->SetMode(Bot::Mode::Stand);
    } else if (mode == "off") {
      bot->SetMode(Bot::Mode::Off);
    } else if (heading) {
      bot->Hold(static_cast<float>(NumberArgument(words, 2)));
    } else {
      throw std::runtime_error("'bot' takes drive, stand, off or heading DEGREES");
    }
  });

  playtest.AddCommand("grant", [](const Playtest::Words& words, Json&) {
    if (words.size() != 2) throw std::runtime_error("'grant' takes a skill's key");
    if (!GameplayManager::Instance || GameplayManager::Instance->State() == GameState::MainUi) {
      throw std::runtime_error("no run is being played");
    }
    SkillController& skills = *SkillController::Instance;
    const std::string& key = words[1];
    if (!skills.IsActiveSkill(key) && !skills.IsPassiveSkill(key) && !skills.IsEvoleSkill(key)) {
      throw std::runtime_error(fmt::format("'{}' names no skill", key));
    }
    // As a player's pick: nothing past the top level, and a refusal is told, not taken for a grant.
    if (skills.IsAtTopLevel(key))
      throw std::runtime_error(fmt::format("'{}' is at its top level, or has evolved", key));
    const int before = skills.GetCurrentLevel(key);
    skills.AddSkillByString(key);
    if (skills.GetCurrentLevel(key) == before) {
      throw std::runtime_error(fmt::format("'{}' cannot be taken now: every slot is full or it needs more", key));
    }
  });

  playtest.AddCommand("crowd", [crowd](const Playtest::Words& words, Json&) {
    const double count = NumberArgument(words, 1);
    if (count < 0 || count != static_cast<int>(count)) throw std::runtime_error("'crowd' takes a whole count");
    const bool harmful = words.size() == 3 && words[2] == "harmful";
    if (words.size() > 3 || (words.size() == 3 && !harmful)) {
      throw std::runtime_error("'crowd' takes a count and, for a crowd that hurts, 'harmful'");
    }
    crowd->Keep(static_cast<int>(count), harmful);
  });

  playtest.AddCommand("drop", [](const Playtest::Words& words, Json&) {
    if (words.size() != 2) throw std::runtime_error("'drop' takes a weapon's key");
    if (!GameplayManager::Instance || GameplayManager::Instance->State() == GameState::MainUi) {
      throw std::runtime_error("no run is being played");
    }
    if (!SkillController::Instance->DropWeapon(words[1])) {
      throw std::runtime_error(fmt::format("'{}' is no weapon held", words[1]));
    }
  });
}

}  // namespace orvell
