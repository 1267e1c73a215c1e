/*
 * Loads the game's shipped data through the real content loader and checks both its balance and
 * the loader's refusals. Shipped gathers the files, Load starts the engine with them and a probe
 * template, and the tests then read the records through the probe's pointers. The refusal tests
 * edit one piece of text in a fresh copy of the files and expect an error that names the file, the
 * line and the fault. The remaining tests need no shipped data: they build records by hand or from
 * small inline templates, and compare formulas with worked numbers.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "engine/content/fields.h"
#include "foundation/helper.h"
#include "foundation/records/data_base_equipment.h"
#include "foundation/records/data_global_upgrade.h"
#include "foundation/records/data_skill.h"
#include "foundation/records/data_vehicle.h"
#include "foundation/records/data_zone.h"
#include "foundation/records/data_zone_chest_drop.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/expect_error.h"

namespace orvell {
namespace {

/// Names every record, as the managers that hold them do.
class DataProbe : public Component {
 public:
  // Binds the keys used in kProbe to the pointers below. A key renamed here has to be renamed in
  // kProbe too, since the two meet only through this text.
  void Describe(Fields& fields) override {
    fields("skills", skills);
    fields("vehicles", vehicles);
    fields("zones", zones);
    fields("drops", drops);
    fields("equipment", equipment);
    fields("upgrades", upgrades);
  }

  // Null until the content fills them, so the tests read them only from the probe that Load
  // returns.
  const DataSkill* skills = nullptr;
  const DataVehicle* vehicles = nullptr;
  const DataZone* zones = nullptr;
  const DataZoneChestDrop* drops = nullptr;
  const DataBaseEquipment* equipment = nullptr;
  const DataGlobalUpgrade* upgrades = nullptr;
};

const Registered<DataProbe> kDataProbe;

// The left side of each pair is a field of DataProbe and the right side is the name of a record,
// so the two may differ: drops takes zone_chest_drop and upgrades takes global_upgrade.
constexpr std::string_view kProbe =
    "Probe: {DataProbe: {skills: skills, vehicles: vehicles, zones: zones, drops: zone_chest_drop, "
    "equipment: equipment, upgrades: global_upgrade}}";

class GameDataTest : public EngineFixture {
 protected:
  GameDataTest() { assetFolder = ORVELL_ASSET_DIR; }  // The grounds are the shipped art's.

  /// The game's own data and texts.
  static Content::Files Shipped() {
    // Paths are relative to the content folder, such as data/skills.yaml, and whatever lies
    // outside data/ and text/ is dropped. The tests look files up by these same paths.
    Content::Files files;
    for (auto& [path, text] : Content::ReadFolder(std::filesystem::path(ORVELL_SOURCE_DIR) / "content")) {
      if (path.starts_with("data/") || path.starts_with("text/")) files[path] = text;
    }
    // The vehicles' visuals are templates, which these checks leave out.
    std::string& vehicles = files.at("data/vehicles.yaml");
    // Cuts from the heading to the end of the file, so anything written after CarVisualizeDict
    // goes as well. The heading has to exist: with no match, erase throws std::out_of_range.
    vehicles.erase(vehicles.find("CarVisualizeDict:"));
    return files;
  }

  // The default argument is evaluated at each call, so a plain Load() reads the content folder
  // anew. The files come by value, which lets a caller pass an edited set and keep its own copy.
  const DataProbe& Load(Content::Files files = Shipped()) {
    Start(std::string(kProbe), std::move(files));
    return *content->FindTemplate<DataProbe>("Probe");
  }
};

/// The weapon's numbers once the upgrades of every level up to `level` are added.
ActiveSkillConfig AtLevel(const DataSkill& skills, EActiveSkill weapon, int level) {
  // A copy, so adding upgrades leaves the loaded record as it was and the next call starts from
  // the base numbers again.
  ActiveSkillConfig config = skills.ActiveSkillConfigData.at(weapon);
  // Level 1 is the base config and has no upgrade text, so the loop starts at 2. A level of 5 adds
  // the texts of levels 2, 3, 4 and 5, while a level of 1 adds none.
  for (int l = 2; l <= level; ++l) {
    for (const auto& [key, value] : Helper::GetSubStats(skills.ActiveSkillLevelUpConfig.at(weapon).at(l))) {
      // A text such as {Increase_Damage:30} gives the key Increase_Damage and the value 30. The
      // result of ParseEnum is used unchecked because loading already refuses a key that is no
      // ELevelUpEffect.
      config.AddUpgrade(*ParseEnum<ELevelUpEffect>(key), Helper::ParseFloat(value));
    }
  }
  return config;
}

/// A rough measure of damage over time: what a use deals, over the cool-down.
float Strength(const ActiveSkillConfig& config) {
  // Hit rate and duration count as at least 1, so a weapon that has neither is not measured as
  // zero. For example, damage 10, two bullets, one hit effect, no hit rate, duration 0.5, area 1
  // and cool-down 2 give 10 * 3 * 1 * 1 * 1 / 2 = 15. The division relies on the loader's rule
  // that a cool-down is positive.
  return config.BaseDamage * static_cast<float>(config.BaseBulletNumb + config.BaseHitEffect) *
         std::max(config.BaseHitPerSec, 1.F) * std::max(config.BaseDuration, 1.F) * config.BaseAreaScale /
         config.BaseCooldown;
}

// Weapons are reached through keyCondition1 of the evolutions, so this covers those that have one.
// Level 5 must exceed 1.5 times level 1, and the evolution 1.3 times level 5, which puts an
// evolution above 1.95 times its weapon's start. A change to the data that flattens either step
// fails here with the weapon's name.
TEST_F(GameDataTest, EveryWeaponGrowsClearlyStrongerAndItsEvolutionStrongerStill) {
  const DataSkill& skills = *Load().skills;
  for (const auto& [evolution, condition] : skills.EvoleConditionData) {
    const EActiveSkill weapon = *ParseEnum<EActiveSkill>(condition.keyCondition1);
    const ActiveSkillConfig top = AtLevel(skills, weapon, 5);
    EXPECT_GT(Strength(top), 1.5F * Strength(AtLevel(skills, weapon, 1))) << EnumName(weapon);
    EXPECT_GT(Strength(skills.EvoleSkillConfigData.at(evolution)), 1.3F * Strength(top)) << EnumName(evolution);
  }
}

TEST_F(GameDataTest, VehiclesHaveTheirOwnWeaponsAndUseEveryWayToUnlock) {
  const DataVehicle& vehicles = *Load().vehicles;
  // Sets drop duplicates, so the sizes tell the result: two vehicles sharing a skill make weapons
  // smaller than the dictionary, and an unlock type that no vehicle uses leaves unlocks short of
  // the enum's count.
  std::set<EActiveSkill> weapons;
  std::set<EUnlockType> unlocks;
  for (const auto& [type, vehicle] : vehicles.VehicleDict) {
    weapons.insert(vehicle.LinkedSkill);
    unlocks.insert(vehicle.UnlockType);
  }
  EXPECT_EQ(weapons.size(), vehicles.VehicleDict.size());
  EXPECT_EQ(unlocks.size(), static_cast<std::size_t>(kEnumCount<EUnlockType>));
}

TEST_F(GameDataTest, EquipmentGrowsStrongerWithRarity) {
  const DataBaseEquipment& equipment = *Load().equipment;
  // Entries are looked up by joined names such as Core_Chip_Rare, and at() fails the test if a
  // combination is absent. The check for growth relies on EnumValues giving the rarities from the
  // lowest to the highest.
  for (const EBaseEquipment kind : EnumValues<EBaseEquipment>()) {
    std::vector<float> values;
    for (const ERarity rarity : EnumValues<ERarity>()) {
      values.push_back(equipment.dataEquipment.at(fmt::format("{}_{}", EnumName(kind), EnumName(rarity))).valueEffect);
    }
    // The insurance shield's value is its cool-down, which shrinks as it gets better.
    if (kind == EBaseEquipment::Insurance_Shield) std::ranges::reverse(values);
    // Neighbouring rarities may share a value, but the last must beat the first: 1, 1, 2 passes
    // and 1, 1, 1 does not.
    EXPECT_TRUE(std::ranges::is_sorted(values) && values.front() < values.back()) << EnumName(kind);
  }
  EXPECT_EQ(equipment.EquipmentOf(ERarity::Arcana).size(), static_cast<std::size_t>(kEnumCount<EBaseEquipment>));
  // An owned item's ID is the base key, a slash and a unique part. The lookup has to ignore what
  // follows the slash and return the same entry as the plain key.
  EXPECT_EQ(equipment.GetBaseByID("Core_Chip_Rare/0f8fad5b-d9cb-469f-a165-70867728950e"),
            equipment.dataEquipment.Find("Core_Chip_Rare"));
}

// One edit to a shipped file and the error it must cause. The file is named without its folder and
// extension, and find has to match the shipped text exactly, spaces included.
struct BadSnippet {
  std::string file;
  std::string find;
  std::string replace;
  std::string where;  ///< The text of the line that the fault is reported at.
  // The message alone; the test puts the path and line number in front of it.
  std::string what;
};

TEST_F(GameDataTest, BadDataIsRefusedWithItsPlace) {
  // Starts with the comma that separates it from level 4, so removing it leaves a well-formed map
  // that merely lacks level 5.
  const std::string machineGun5 = R"(, 5: "{Increase_Damage:80}{Add_Projectile:2}")";
  // Putting # before an entry removes it whole, because the rest of its line falls into the
  // comment. A missing entry has no line of its own, so such rows expect the heading of the table;
  // only the BaseCooldown and BGCount rows expect the edited line itself. Changing the shipped
  // data can break a find text here, which then has to be updated with it.
  const BadSnippet cases[] = {
      {"skills", "  Rocket_Gun: {BaseBulletNumb", "  # Rocket_Gun: {BaseBulletNumb",
       "ActiveSkillConfigData:", "'ActiveSkillConfigData' has no Rocket_Gun"},
      {"skills", "  Luck_Increase: {ValuePerLevel", "  # Luck_Increase: {",
       "PassiveSkillData:", "'PassiveSkillData' has no Luck_Increase"},
      {"skills", "  Machine_Gun_Evole: {keyCondition1", "  # Machine_Gun_Evole: {",
       "EvoleConditionData:", "'EvoleConditionData' has no Machine_Gun_Evole"},
      {"skills", "Rocket_Gun: {BaseBulletNumb: 1, BaseCooldown: 2,", "Rocket_Gun: {BaseBulletNumb: 1, BaseCooldown: 0,",
       "  Rocket_Gun: {BaseBulletNumb", "'BaseCooldown' must be positive"},
      {"skills", "BaseHitPerSec: 8.75", "BaseHitPerSec: 0",
       "EvoleSkillConfigData:", "'EvoleSkillConfigData' Kameha_Gun_Evole has no hit rate, which Kameha_Gun has"},
      {"skills", machineGun5, "",
       "ActiveSkillLevelUpConfig:", "'ActiveSkillLevelUpConfig' Machine_Gun has no text for level 5"},
      {"skills", R"(Rocket_Gun: {2: "{Increase_Damage:30}")", R"(Rocket_Gun: {2: "{Increase_Damage30}")",
       "ActiveSkillLevelUpConfig:",
       "'ActiveSkillLevelUpConfig' Rocket_Gun level 2 has a pair without a colon: {Increase_Damage30}"},
      {"skills", R"(Rocket_Gun: {2: "{Increase_Damage:30}")", R"(Rocket_Gun: {2: "{Increase_Damage:}")",
       "ActiveSkillLevelUpConfig:",
       "'ActiveSkillLevelUpConfig' Rocket_Gun level 2 has a pair with an empty side: {Increase_Damage:}"},
      {"skills", R"(Rocket_Gun: {2: "{Increase_Damage:30}")",
       R"(Rocket_Gun: {2: "{Increase_Damage:3}{Increase_Damage:4}")", "ActiveSkillLevelUpConfig:",
       "'ActiveSkillLevelUpConfig' Rocket_Gun level 2 gives the key 'Increase_Damage' twice"},
      {"skills", R"(Rocket_Gun: {2: "{Increase_Damage:30}")", R"(Rocket_Gun: {2: "{Increase_Dammage:30}")",
       "ActiveSkillLevelUpConfig:",
       "'ActiveSkillLevelUpConfig' Rocket_Gun level 2 has the key 'Increase_Dammage', which is no ELevelUpEffect"},
      {"skills", R"(Rocket_Gun: {2: "{Increase_Damage:30}")", R"(Rocket_Gun: {2: "{Increase_Damage:3o}")",
       "ActiveSkillLevelUpConfig:",
       "'ActiveSkillLevelUpConfig' Rocket_Gun level 2 has the value '3o', which is no decimal number"},
      {"skills", R"(Rocket_Gun: {2: "{Increase_Damage:30}")", R"(Rocket_Gun: {2: "Increase_Damage:30")",
       "ActiveSkillLevelUpConfig:",
       "'ActiveSkillLevelUpConfig' Rocket_Gun level 2 is not written as {key:value} pairs"},
      {"skills", "{Add_Projectile:1}{Reduce_Cooldown:0.1}", "{Add_Projectile:1}{Reduce_Cooldown:1.2}",
       "ActiveSkillLevelUpConfig:", "'ActiveSkillLevelUpConfig' Machine_Gun has no cool-down left at level 4"},
      {"skills", "{Increase_Effect_Duration:0.3}{Increase_Hit_Per_Sec:1}",
       "{Increase_Effect_Duration:0.3}{Increase_Hit_Per_Sec:-5}",
       "ActiveSkillLevelUpConfig:", "'ActiveSkillLevelUpConfig' Lazer_Gun has no hit rate at level 4"},
      {"skills", "keyCondition1: Rocket_Gun, valueCondition1: 5", "keyCondition1: Rocket_Gun, valueCondition1: 4",
       "EvoleConditionData:", "'EvoleConditionData' Rocket_Gun_Evole does not ask for Rocket_Gun at its highest level"},
      {"skills", "Tesla_Coil_Support, valueCondition1: 5, keyCondition2: Luck_Increase",
       "Tesla_Coil_Support, valueCondition1: 5, keyCondition2: Revival",
       "EvoleConditionData:", "'EvoleConditionData' Tesla_Coil_Support_Evole has Revival as a partner"},
      {"skills", "Luck_Increase: [Tesla_Coil_Support]", "Luck_Increase: [Zeus_Spear]",
       "DicEvole:", "'DicEvole' lists Zeus_Spear for Luck_Increase, but no evolution asks for both"},
      {"vehicles", "  Kameha_Gun_Vehicle: {", "  # Kameha_Gun_Vehicle: {",
       "VehicleDict:", "'VehicleDict' has no Kameha_Gun_Vehicle"},
      {"equipment", "  Mini_Saw_Arcana: {", "  # Mini_Saw_Arcana: {",
       "dataEquipment:", "'dataEquipment' has no Mini_Saw_Arcana"},
      {"zone_chest_drop", "  Heal: {Quantity: 20}", "  # Heal",
       "ZoneChestDropData:", "'ZoneChestDropData' has no Heal"},
      {"zone_chest_drop", "  EndlessKey: 1", "  EndlesKey: 1",
       "ZoneChestDropRate:", "'ZoneChestDropRate' has 'EndlesKey', which is no EItemInGame"},
      {"zone_chest_drop", "  Golden: 5", "  # Golden: 5", "RateChestBoss:", "'RateChestBoss' has no Golden"},
      {"zones", "BGCount: 5", "BGCount: 6", "BGCount: 6", "there is no sprite 'grounds/zone_6'"},
      {"zone_chest_drop", "Wooden: 70\n  Silver: 25\n  Golden: 5", "Wooden: 0\n  Silver: 0\n  Golden: 0",
       "RateChestBoss:", "'RateChestBoss' has no weight above zero"},
  };
  for (const BadSnippet& bad : cases) {
    // A fresh set for each case, so that one fault never hides or causes the next.
    Content::Files files = Shipped();
    const std::string path = "data/" + bad.file + ".yaml";
    std::string& text = files.at(path);
    // Only the first match is edited. The assertion stops the test when the shipped text has
    // changed, as otherwise the data would load unedited.
    const std::size_t at = text.find(bad.find);
    ASSERT_NE(at, std::string::npos) << bad.find;
    text.replace(at, bad.find.size(), bad.replace);
    // Searched after the edit, since the place may exist only then: BGCount: 6 is itself the
    // replacement.
    ASSERT_NE(text.find(bad.where), std::string::npos) << bad.where;
    const long line = std::count(text.begin(), text.begin() + static_cast<long>(text.find(bad.where)), '\n') + 1;
    ExpectError<ContentError>([&] { Load(files); }, fmt::format("{}:{}: {}", path, line, bad.what));
  }
}

TEST_F(GameDataTest, AMissingTextOfACardIsRefused) {
  Content::Files files = Shipped();
  std::string& texts = files.at("text/skills.yaml");
  // Erases up to the newline but not the newline itself, leaving an empty line. The fault is then
  // expected in data/skills.yaml rather than in the text file, because it is the skill record that
  // needs the text.
  const std::size_t line = texts.find("Kameha_Gun_Evole_desc:");
  texts.erase(line, texts.find('\n', line) - line);
  // At the record's first entry.
  ExpectError<ContentError>([&] { Load(files); }, "data/skills.yaml:4: there is no text 'Kameha_Gun_Evole_desc'");
}

/// Holds the skills that the reroll offers prefer.
class PreferredSkills : public Component {
 public:
  void Describe(Fields& fields) override { fields("skillVip", skillVip); }

  // Starts with no flag set.
  EskillFlags skillVip{};
};

const Registered<PreferredSkills> kPreferredSkills;

TEST_F(GameDataTest, PreferredSkillsAreAListOfFlagNames) {
  Start("Skills: {PreferredSkills: {skillVip: [Machine_Gun, Revival]}}");
  // The names in the list are combined bit by bit: the two flags 2 and 8 make 10.
  EXPECT_EQ(content->FindTemplate<PreferredSkills>("Skills")->skillVip, static_cast<EskillFlags>(2U | 8U));
  // Kameha_Gun is a weapon in the skill data but not a name that this flag list accepts, so
  // loading must fail instead of skipping it.
  EXPECT_THROW(ContentOf("Skills: {PreferredSkills: {skillVip: [Kameha_Gun]}}"), ContentError);
}

TEST(GameDataFormulas, UpgradePricesAndExperienceFollowTheirFactors) {
  // Built without any content, so the expected numbers rest on the record's default factors. The
  // global costs fit 1000 * (level + 1), as level 4 gives 5000, and the car costs fit 2000 *
  // level, as level 3 gives 6000.
  const DataGlobalUpgrade upgrades;
  EXPECT_EQ(upgrades.GetGlobalUpgradeCost(0), 1000);
  EXPECT_EQ(upgrades.GetGlobalUpgradeCost(4), 5000);
  EXPECT_EQ(upgrades.GetCarUpgradeCost(1), 2000);
  EXPECT_EQ(upgrades.GetCarUpgradeCost(3), 6000);
  // The second argument decides the step: 10 is added at 1 and at 10, and 20 from 11, so these
  // calls pin both sides of the boundary.
  EXPECT_EQ(upgrades.GetNextLevelExp(100, 10), 110);
  EXPECT_EQ(upgrades.GetNextLevelExp(100, 11), 120);
  EXPECT_EQ(upgrades.GetNextLevelExp(100, 1), 110);
}

TEST(GameDataFormulas, DropWeightsGrowWithTheLevelAndFallWithRarity) {
  const OrderedMap<ERarity, float> weights = DataBaseEquipment().GetDropRate(1);
  ASSERT_EQ(weights.size(), 7U);
  // The weights fit 0.275 divided by a growing number: by 1 for Common, by 2 for Rare (0.1375) and
  // by 7 for Ancient (about 0.03929, hence the looser comparison).
  EXPECT_FLOAT_EQ(weights.at(ERarity::Common), 0.275F);
  EXPECT_FLOAT_EQ(weights.at(ERarity::Rare), 0.1375F);
  EXPECT_NEAR(weights.at(ERarity::Ancient), 0.0393F, 1e-4);
  EXPECT_GT(DataBaseEquipment().GetDropRate(20).at(ERarity::Ancient), weights.at(ERarity::Ancient));
}

TEST_F(GameDataTest, ZonesTakeTheirGroundsAndWavesInTurn) {
  // Only the first and the last spawner exist, so the lookups below can show both a wrap to each
  // end and a missing template.
  Start("MapSpawner1: {}\nMapSpawner5: {}");
  const DataZone zones{.BGCount = 5,
                       .bgPath = "grounds/zone_",
                       .MapSpawnerCount = 5,
                       .MapSpawnerPath = "MapSpawner",
                       .zoneMultiple = 1.5F};
  const SpriteLibrary& sprites = content->Library<SpriteLibrary>();
  // Pairs of a zone and the ground it must show. Zones count from 1 and wrap after five, as in
  // (zone - 1) % 5 + 1: zone 5 keeps ground 5, zone 6 returns to 1 and zone 10 gives 5 again.
  const std::pair<int, int> turns[] = {{1, 1}, {5, 5}, {6, 1}, {10, 5}, {11, 1}};
  for (const auto& [zone, index] : turns) {
    EXPECT_EQ(zones.GetMapIcon(zone), sprites.Find(fmt::format("grounds/zone_{}", index))) << zone;
  }

  const ZoneConfig sixth = zones.GetZoneConfig(6);
  EXPECT_EQ(sixth.zoneId, 6);
  // The multiplier grows with the zone's own number, not the wrapped one: 6 * 1.5 = 9.
  EXPECT_FLOAT_EQ(sixth.zoneMultiplier, 9);
  EXPECT_EQ(sixth.mapIcon, sprites.Find("grounds/zone_1"));
  // Two failed lookups would also compare equal, so this makes sure that a real sprite was found.
  EXPECT_NE(sixth.mapIcon, nullptr);
  EXPECT_EQ(zones.GetMapSpawner(6).Get(), content->FindTemplate("MapSpawner1"));
  EXPECT_EQ(zones.GetMapSpawner(10).Get(), content->FindTemplate("MapSpawner5"));
  // Zone 2 asks for MapSpawner2, which was not among the templates, and gets an empty reference
  // rather than an error.
  EXPECT_FALSE(zones.GetMapSpawner(2));
}

}  // namespace
}  // namespace orvell
