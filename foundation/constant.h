#pragma once

#include <string_view>

namespace orvell {

/// The game's limits, persisted keys, layer names, texts, pseudo-skill keys and event names.
struct Constant {
  static constexpr std::string_view PACKAGE_ID = "com.brux.vornish.survival";

  // Keys of the encrypted store; each ends with the package id.
  static constexpr std::string_view PLAYER_DATA = "PLAYER_DATA_com.brux.vornish.survival";
  static constexpr std::string_view EQUIPMENT_DATA = "EQUIPMENT_DATA_com.brux.vornish.survival";
  static constexpr std::string_view GDPR_SHOWED = "GDPR_SHOWED_com.brux.vornish.survival";
  static constexpr std::string_view CONSENT_SETUP = "CONSENT_SETUP_com.brux.vornish.survival";

  /// The player's consent answer as stored under `CONSENT_SETUP`; true while none is stored.
  static bool ACTIVE_CONSENT();

  static constexpr int MAX_EQUIPMENT_PER_MAP = 10;
  /// The index of `Ancient`: items of this rarity cannot be fused further.
  static constexpr int MAX_RARITY = 6;
  /// Hours.
  static constexpr int COIN1_COOLDOWN = 1;
  static constexpr int COIN2_COOLDOWN = 3;
  /// Days.
  static constexpr int CHEST1_COOLDOWN = 1;
  static constexpr int CHEST2_COOLDOWN = 3;
  /// Percent of a hit's damage that a critical hit deals.
  static constexpr int CRIT_MULTIPLE = 200;
  /// Weapons and evolved weapons together, and passive skills, each.
  static constexpr int MAX_SKILL_STLOT = 6;
  /// Seconds of real time before a result screen offers to close.
  static constexpr int TIME_DELAY_NO_THANKS = 3;
  /// Hours between two free spins of the wheel.
  static constexpr float LUCKY_WHEEL_COOLDOWN = 1.0F;
  static constexpr float RETURN_UNSCALE_TIME = 2.0F;
  static constexpr int COIN_PACK_ADS_DAILY = 3;

  // Sorting layers.
  static constexpr std::string_view SORTING_LAYER_BackGround = "BackGround";
  static constexpr std::string_view SORTING_LAYER_OBSTACLE = "Obstacle";
  static constexpr std::string_view SORTING_LAYER_Object = "Object";
  static constexpr std::string_view SORTING_LAYER_Bullet = "Bullet";
  static constexpr std::string_view SORTING_LAYER_Fx = "Fx";
  static constexpr std::string_view SORTING_LAYER_TopObstacle = "TopObstacle";
  static constexpr std::string_view SORTING_LAYER_Flying = "Flying";
  static constexpr std::string_view SORTING_LAYER_FxFlying = "FxFlying";
  static constexpr std::string_view SORTING_LAYER_UI = "UI";

  // Contact layers.
  static constexpr std::string_view LAYER_Player = "Player";
  static constexpr std::string_view LAYER_ENEMY = "Enemy";
  static constexpr std::string_view LAYER_EnemyBullet = "EnemyBullet";
  static constexpr std::string_view LAYER_PlayerBullet = "PlayerBullet";
  static constexpr std::string_view LAYER_Obstacle = "Obstacle";
  static constexpr std::string_view LAYER_EnemyImpactZone = "EnemyImpactZone";
  static constexpr std::string_view LAYER_BlockPlayerAndEnemy = "BlockPlayerAndEnemy";
  static constexpr std::string_view LAYER_FlyingEnemy = "FlyingEnemy";

  static constexpr std::string_view TXT_NO_ADS = "No ads available";
  static constexpr std::string_view TXT_NOT_ENOUGH_COIN = "Not enough coins";
  /// The cards offered when no skill can be.
  static constexpr std::string_view HP_CHEST = "Hp_Chest";
  static constexpr std::string_view COIN_CHEST = "Coin_Chest";

  /// Remote switches of the joystick.
  static bool MOVING_JOYSTICK();
  static bool STATIC_JOYSTICK();
  /// Developer mode: the screens show their tools and no interstitial is shown.
  static bool IS_TESTER_ORVELL();

  // Events of the bus. A payload is named where there is one.
  static constexpr std::string_view TIMER_TICK_EVENT = "TIMER_TICK_EVENT";
  /// Float: the frame's scaled time in seconds.
  static constexpr std::string_view TIMER_UPDATE_EVENT = "TIMER_UPDATE_EVENT";
  static constexpr std::string_view GAME_TICK_EVENT = "GAME_TICK_EVENT";
  static constexpr std::string_view ON_ENEMY_DIE = "ON_ENEMY_DIE";
  static constexpr std::string_view ON_COINS_CHANGE = "ON_COINS_CHANGE";
  /// Int: the coins just added to the run's count.
  static constexpr std::string_view ON_COINS_CHANGE_IN_GAME = "ON_COINS_CHANGE_IN_GAME";
  static constexpr std::string_view ON_CHANGE_ZONE = "ON_CHANGE_ZONE";
  static constexpr std::string_view ON_CHANGE_TANK = "ON_CHANGE_TANK";
  /// Float: the experience gained.
  static constexpr std::string_view ON_RECEVICE_EXP = "ON_RECEVICE_EXP";
  static constexpr std::string_view ON_ADD_GLOBAL_UPGRADE = "ON_ADD_GLOBAL_UPGRADE";
  static constexpr std::string_view ON_SKILL_CHANGE = "ON_SKILL_CHANGE";
  static constexpr std::string_view ON_SOUND_SETTING_CHANGE = "ON_SOUND_SETTING_CHANGE";
  static constexpr std::string_view ON_EQUIP_CHANGE = "ON_EQUIP_CHANGE";
  /// Float: the damage taken after reduction.
  static constexpr std::string_view ON_PLAYER_TAKE_DAMAGE = "ON_PLAYER_TAKE_DAMAGE";
  /// Point: where the first tutorial enemy appeared.
  static constexpr std::string_view TUT_ON_FIRST_ENEMY_IN_SCENE = "TUT_ON_FIRST_ENEMY_IN_SCENE";
  static constexpr std::string_view TUT_ON_FIRST_ENEMY_DIE = "TUT_ON_FIRST_ENEMY_DIE";
  static constexpr std::string_view TUT_ON_FIRST_LEVEL_REACH = "TUT_ON_FIRST_LEVEL_REACH";
  static constexpr std::string_view TUT_ON_SECONDS_LEVEL_REACH = "TUT_ON_SECONDS_LEVEL_REACH";
  static constexpr std::string_view TUT_ON_THIRD_LEVEL_REACH = "TUT_ON_THIRD_LEVEL_REACH";
  static constexpr std::string_view TUT_ON_FIRST_SKILL_MAX = "TUT_ON_FIRST_SKILL_MAX";
  static constexpr std::string_view TUT_ON_LEVEL_TUT_END = "TUT_ON_LEVEL_TUT_END";
  static constexpr std::string_view TUT_ON_UI_INIT_DONE = "TUT_ON_UI_INIT_DONE";
  static constexpr std::string_view TUT_ON_QUIT_TUT = "TUT_ON_QUIT_TUT";
  static constexpr std::string_view ON_ENEMY_SPAWNED = "ON_ENEMY_SPAWNED";
  static constexpr std::string_view ON_ENEMY_TAKE_DAMAGE = "ON_ENEMY_TAKE_DAMAGE";
};

}  // namespace orvell
