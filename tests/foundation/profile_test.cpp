/*
 * Exercises the saved profile from end to end: changes made through the player or the profile
 * record are read back from the encrypted store and compared. Profile() is the record in memory
 * and Saved() parses the stored text anew, so the two together show what has been saved and what
 * has not. A start has two steps: opening makes the engine and its managers, and the start-up then
 * reads the stored text or makes a new profile, so damage to a save is planted between them. The
 * engine's clock starts at a fixed UTC instant, and the tests of resets and cool-downs move it by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/storage/stores.h"
#include "tests/foundation/profile_fixture.h"

namespace orvell {
namespace {

using Json = nlohmann::ordered_json;

class ProfileTest : public ProfileFixture {};

TEST_F(ProfileTest, AFirstStartSavesZoneOneTheFirstVehicleAndTodaysCalendar) {
  // Started in the middle of a day, so that nextDay has to be the coming midnight and not 24 hours
  // later.
  StartGame(At(2027, 3, 5, 17, 30));
  const std::string text = Application::Encrypted().GetString(Constant::PLAYER_DATA);
  EXPECT_EQ(text.find('\n'), std::string::npos);
  const Json saved = Json::parse(text);
  ASSERT_EQ(saved.size(), 32U);
  // The ordered JSON keeps its keys as they were written, so the first and the last one show the
  // order of the fields; a plain nlohmann::json would sort them.
  EXPECT_EQ(saved.begin().key(), "maxMapUnlock");
  EXPECT_EQ((--saved.end()).key(), "openedGDPR");
  EXPECT_EQ(saved["maxMapUnlock"], 1);
  EXPECT_EQ(saved["currentMap"], 1);
  // Upgrades are keyed by the vehicle's name, but the current vehicle is stored as a number. Both
  // the names and the values of EVehicleType are therefore part of the save format, and renaming
  // or reordering them would change what existing saves mean.
  EXPECT_EQ(saved["vehicleUpgrades"], Json::parse(R"({"Machine_Gun_Vehicle":1})"));
  EXPECT_EQ(saved["currentVehicle"], 0);
  EXPECT_EQ(saved["dataZoneRecord"], Json::parse(R"({"1":0})"));
  // Stays null until a vehicle's adverts are first looked up or counted.
  EXPECT_EQ(saved["vehicleAds"], nullptr);
  EXPECT_TRUE(saved["vibrateSetting"] && saved["soundSetting"] && saved["musicSetting"]);
  EXPECT_EQ(saved["dailyLoginToDay"], 1);
  EXPECT_EQ(saved["nextDay"], "2027-03-06T00:00:00Z");
  // An instant that has not been set is written as year one without a Z, unlike nextDay above.
  EXPECT_EQ(saved["timeCloseNoAds"], "0001-01-01T00:00:00");
  EXPECT_EQ(saved["dailyLoginReceived"], Json::parse("[false,false,false,false,false,false,false]"));
  EXPECT_EQ(ThePlayer().currentTank, EVehicleType::Machine_Gun_Vehicle);
}

TEST_F(ProfileTest, ALaterStartReadsTheSavedProfileInsteadOfMakingANewOne) {
  StartGame();
  ThePlayer().AddCoin(700);
  ThePlayer().UnlockCar(EVehicleType::Rocket_Gun_Vehicle);
  // A second Init stands for the later start: it goes back to the store, so the coins and the
  // selected vehicle must have been saved by then.
  ThePlayer().Init();
  EXPECT_EQ(ThePlayer().currentCoin(), 700);
  EXPECT_EQ(ThePlayer().currentTank, EVehicleType::Rocket_Gun_Vehicle);
  EXPECT_EQ(Profile().maxMapUnlock, 1);
}

/// One operation of the profile, and what the store must hold after it.
struct Change {
  // Names the row in a failure message.
  std::string what;
  // Runs on a freshly started game, so it does its own preparation, such as unlocking a zone
  // before stepping back from it.
  std::function<void(Player&)> change;
  // Gets the record parsed from the store, not the one in memory, so a change that was made but
  // not saved fails.
  std::function<bool(const DataPlayer&)> saved;
  // Left empty where no announcement is expected.
  std::string_view event;
};

TEST_F(ProfileTest, EveryChangeIsSavedAtOnceAndAnnouncedWhereItShouldBe) {
  using V = EVehicleType;
  // Paying 500 out of 300 leaves 0 coins, not -200, yet the whole 500 counts as spent. Keys have
  // no such floor: 2 added and 3 consumed leave -1. Unlocking a zone also moves to it and gives it
  // a record of 0. From the start at 12:00, the ad-free window runs to 12:30 and sets its advert
  // count back to 0, and the wheel's next instant is 13:00.
  const Change changes[] = {
      {"pays more than it has", [](Player& p) { p.AddCoin(300), p.AddCoin(-500); },
       [](const DataPlayer& d) { return d.currentCoin == 0 && d.totalCoinSpend == 500; }, Constant::ON_COINS_CHANGE},
      {"earns", [](Player& p) { p.AddCoin(200); },
       [](const DataPlayer& d) { return d.currentCoin == 200 && d.totalCoinSpend == 0; }, Constant::ON_COINS_CHANGE},
      {"keys",
       [](Player& p) { p.AddEndlessKey(2), p.ConsumeKey(), p.ConsumeKey(), p.ConsumeKey(); },
       [](const DataPlayer& d) { return d.endlesskey == -1; },
       {}},
      {"kills", [](Player& p) { p.AddEnemyKill(40); }, [](const DataPlayer& d) { return d.totalEnemyKill == 40; }, {}},
      {"unlocks a zone",
       [](Player&) { Profile().UnlockLevel(); },
       [](const DataPlayer& d) { return d.maxMapUnlock == 2 && d.currentMap == 2 && d.GetRecord(2) == 0; },
       {}},
      {"steps back a zone", [](Player& p) { Profile().UnlockLevel(), p.PreviousLevel(); },
       [](const DataPlayer& d) { return d.currentMap == 1; }, Constant::ON_CHANGE_ZONE},
      {"steps on a zone", [](Player& p) { Profile().UnlockLevel(), p.PreviousLevel(), p.NextLevel(); },
       [](const DataPlayer& d) { return d.currentMap == 2; }, Constant::ON_CHANGE_ZONE},
      {"selects a zone",
       [](Player&) { Profile().SelectMap(3); },
       [](const DataPlayer& d) { return d.currentMap == 3; },
       {}},
      {"music", [](Player& p) { p.ToggleMusicSetting(); }, [](const DataPlayer& d) { return !d.musicSetting; },
       Constant::ON_SOUND_SETTING_CHANGE},
      {"sound", [](Player& p) { p.ToggleSoundSetting(); }, [](const DataPlayer& d) { return !d.soundSetting; },
       Constant::ON_SOUND_SETTING_CHANGE},
      {"vibration", [](Player& p) { p.ToggVibrateSetting(); }, [](const DataPlayer& d) { return !d.vibrateSetting; },
       Constant::ON_SOUND_SETTING_CHANGE},
      {"permanent upgrade", [](Player& p) { p.AddGlobalUpgrade(GolobalUpgrade::Reward_Increase); },
       [](const DataPlayer& d) { return d.GlobalRewardIncreaseLevel == 1 && d.GlobalHpIncreaseLevel == 0; },
       Constant::ON_ADD_GLOBAL_UPGRADE},
      {"unlocks a vehicle",
       [](Player& p) { p.UnlockCar(V::Lazer_Gun_Vehicle); },
       [](const DataPlayer& d) {
         // A vehicle begins at upgrade level 1, and unlocking it selects it too.
         return d.vehicleUpgrades->at(V::Lazer_Gun_Vehicle) == 1 && d.currentVehicle == V::Lazer_Gun_Vehicle;
       },
       {}},
      {"selects a vehicle",
       [](Player& p) { p.UnlockCar(V::Lazer_Gun_Vehicle), p.SelectCar(V::Machine_Gun_Vehicle); },
       [](const DataPlayer& d) { return d.currentVehicle == V::Machine_Gun_Vehicle; },
       {}},
      {"upgrades a vehicle",
       [](Player& p) { p.UpgradeCar(V::Machine_Gun_Vehicle); },
       [](const DataPlayer& d) { return d.vehicleUpgrades->at(V::Machine_Gun_Vehicle) == 2; },
       {}},
      {"counts a vehicle's first look",
       [](Player& p) { EXPECT_EQ(p.GetAdsCount(V::Kameha_Gun_Vehicle), 0); },
       [](const DataPlayer& d) { return d.vehicleAds->at(V::Kameha_Gun_Vehicle) == 0; },
       {}},
      {"counts a vehicle's adverts",
       [](Player& p) { p.AddVehicleAds(V::Kameha_Gun_Vehicle); },
       [](const DataPlayer& d) { return d.vehicleAds->at(V::Kameha_Gun_Vehicle) == 1; },
       {}},
      {"ad-free adverts",
       [](Player& p) { p.AddNoAdsCount(), p.AddNoAdsCount(); },
       [](const DataPlayer& d) { return d.noAdsAdsCount == 2; },
       {}},
      {"opens the ad-free window",
       [](Player& p) { p.AddNoAdsCount(), p.StartNoAds(); },
       [](const DataPlayer& d) { return d.noAdsAdsCount == 0 && d.timeCloseNoAds == At(2027, 1, 1, 12, 30); },
       {}},
      {"today's gift",
       [](Player&) { Profile().SetReceivedDailyLoginGift(); },
       [](const DataPlayer& d) { return d.IsReceivedDailyLogin(1) && d.IsReceivedToDayGift(); },
       {}},
      {"spins the wheel",
       [](Player&) { Profile().SetNextFreeWheel(); },
       [](const DataPlayer& d) { return d.nextFreeLuckyWheel == At(2027, 1, 1, 13); },
       {}},
      {"the tutorial", [](Player& p) { p.SetTutDone(); }, [](const DataPlayer& d) { return d.IsPlayTut; }, {}},
  };
  for (const Change& change : changes) {
    // A new engine for each row, so that no coins, zones or upgrades carry over from the row
    // before.
    StartGame();
    // Listens only after the start, as opening a game drops the earlier listener and emits of the
    // start-up must not count. A row without an event listens to a name of its own, whose count
    // stays 0.
    int& events = Count(change.event.empty() ? "none" : change.event);
    change.change(ThePlayer());
    EXPECT_TRUE(change.saved(Saved())) << change.what;
    EXPECT_EQ(events > 0, !change.event.empty()) << change.what;
  }
}

TEST_F(ProfileTest, AHugeBalanceStopsAtTheLargestInsteadOfTurningNegative) {
  StartGame();
  // The sum, 3,000,000,000, is past the largest int, 2,147,483,647, and plain signed addition
  // would overflow.
  for (int i = 0; i < 3; ++i) ThePlayer().AddCoin(1'000'000'000);
  EXPECT_EQ(Saved().currentCoin, std::numeric_limits<int>::max());
  // The limit is an ordinary balance, from which coins can still be spent.
  ThePlayer().AddCoin(-1);
  EXPECT_EQ(Saved().currentCoin, std::numeric_limits<int>::max() - 1);
}

TEST_F(ProfileTest, RecordsWaitForTheRunsEndToBeSaved) {
  StartGame();
  ThePlayer().AddRecord(95);
  // Time and kills are separate records: the first run keeps the best time, 300, and the second
  // the most kills, 45.
  ThePlayer().AddEndlessRecord(300, 20);
  ThePlayer().AddEndlessRecord(200, 45);
  EXPECT_EQ(Profile().GetRecord(1), 95);
  EXPECT_EQ(ThePlayer().GetRecordTimeEndless(), 300);
  EXPECT_EQ(ThePlayer().GetRecordKillEndless(), 45);
  // Still the 0 of a new zone: records stay in memory until SaveData is called.
  EXPECT_EQ(Saved().GetRecord(1), 0);
  ThePlayer().SaveData();
  EXPECT_EQ(Saved().endlessRecordKill, 45);
}

TEST_F(ProfileTest, ZonesStepWithinTheUnlockedOnesAndRunsWithoutAZoneCountAsZero) {
  StartGame();
  EXPECT_FALSE(ThePlayer().CanPreviousLevel());
  EXPECT_FALSE(ThePlayer().CanNextLevel());
  // Each unlock adds one zone and moves to it, here from 1 to 3.
  Profile().UnlockLevel();
  Profile().UnlockLevel();
  EXPECT_EQ(ThePlayer().CurrentMap(), 3);
  EXPECT_TRUE(ThePlayer().CanPreviousLevel());
  EXPECT_FALSE(ThePlayer().CanNextLevel());
  // Won at zone 3, the highest so far, so zone 4 is opened and entered.
  Profile().Winlevel();
  EXPECT_EQ(ThePlayer().CurrentMap(), 4);
  EXPECT_EQ(Profile().GetRecord(4), 0);
  // Three changes are due from here: 4 to 3, then 3 to 2 and 2 to 1. The step past zone 4, the win
  // of zone 3 and the last two steps below zone 1 leave the zone as it is and announce nothing.
  int& zoneChanges = Count(Constant::ON_CHANGE_ZONE);
  ThePlayer().NextLevel();
  EXPECT_EQ(Profile().currentMap, 4) << "nothing lies past the highest unlocked zone";
  ThePlayer().PreviousLevel();
  Profile().Winlevel();  // Only a win of the highest zone unlocks another.
  EXPECT_EQ(Profile().maxMapUnlock, 4);
  for (int i = 0; i < 4; ++i) ThePlayer().PreviousLevel();
  EXPECT_EQ(Saved().currentMap, 1);
  EXPECT_EQ(zoneChanges, 3);
  Profile().SelectMap(3);
  EXPECT_EQ(ThePlayer().CurrentMap(), 3);
}

TEST_F(ProfileTest, PermanentUpgradesCostMoreEachLevelAndAnUnknownKindHasNone) {
  StartGame();
  EXPECT_EQ(ThePlayer().GetGlobalUpgradeCost(GolobalUpgrade::Attack_Increase), 1000);
  for (int i = 0; i < 4; ++i) ThePlayer().AddGlobalUpgrade(GolobalUpgrade::Attack_Increase);
  // From 1000 at level 0 to 5000 at level 4, which fits 1000 times the level plus one; the value
  // of 40 comes to 10 a level.
  EXPECT_EQ(ThePlayer().GetGlobalUpgradeCost(GolobalUpgrade::Attack_Increase), 5000);
  EXPECT_EQ(ThePlayer().GetGlobalUpgradeValue(GolobalUpgrade::Attack_Increase), 40);
  // Stands for a kind that the profile does not know. It has no cost and no value, yet adding it
  // still emits the event once, and the store and the memory agree afterwards.
  const auto unknown = static_cast<GolobalUpgrade>(7);
  int& events = Count(Constant::ON_ADD_GLOBAL_UPGRADE);
  ThePlayer().AddGlobalUpgrade(unknown);
  EXPECT_EQ(ThePlayer().GetGlobalUpgradeCost(unknown), 0);
  EXPECT_EQ(ThePlayer().GetGlobalUpgradeValue(unknown), 0);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(Saved().ToJson(), Profile().ToJson());
}

TEST_F(ProfileTest, AStoredTextLacksNothingThatANewRecordCannotFill) {
  // Seven digits of a fraction are accepted and six are kept, so .1234567 becomes 123456
  // microseconds. An offset is converted, so 12:00 at +02:00 becomes 10:00 UTC.
  const auto read = DataPlayer::FromJson(R"({"currentCoin":250,"nextCoin1":"2027-01-01T10:00:00.1234567Z",)"
                                         R"("nextChest1":"2027-01-01T12:00:00+02:00","vehicleAds":null})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->currentCoin, 250);
  // A key that the text lacks takes the value of a new record, so a save written before a field
  // existed can still be read.
  EXPECT_TRUE(read->musicSetting);
  EXPECT_EQ(read->nextChest2, DataPlayer::kNever);
  EXPECT_EQ(read->nextCoin1, At(2027, 1, 1, 10) + 123456us);
  EXPECT_EQ(read->nextChest1, At(2027, 1, 1, 10));
  // Zeros at the end of a fraction are left out: half a second is written as .5.
  EXPECT_EQ(InstantText(At(2027, 1, 1, 10) + 500000us), "2027-01-01T10:00:00.5Z");
  // What is written reads back as it was.
  EXPECT_EQ(DataPlayer::FromJson(read->ToJson())->ToJson(), read->ToJson());
}

TEST_F(ProfileTest, ATextOfTheWrongShapeCannotBeRead) {
  // One wrong field refuses the whole text instead of falling back to its default. Besides wrong
  // types, that covers a vehicle number and a vehicle name that are not known, a zone key that is
  // no number, a login list without its seven days, 30 February, a total past the largest int and
  // day 8 of a calendar of seven.
  for (const std::string_view text :
       {"not json", "[1]", R"({"currentCoin":"lots"})", R"({"currentCoin":1.5})", R"({"currentVehicle":11})",
        R"({"vehicleUpgrades":{"Hover_Vehicle":1}})", R"({"dataZoneRecord":{"one":0}})",
        R"({"dailyLoginReceived":[true]})", R"({"nextDay":"tomorrow"})", R"({"nextDay":"2027-02-30T00:00:00Z"})",
        R"({"totalCoinSpend":3000000000})", R"({"dailyLoginToDay":8})"}) {
    EXPECT_FALSE(DataPlayer::FromJson(text)) << text;
  }
}

TEST_F(ProfileTest, ADamagedProfileFallsBackToTheLastGoodCopyAndIsNotOverwritten) {
  // Comes before the start, as an engine takes its data folder when it is opened.
  KeepSavesOnDisk();
  StartGame();
  ThePlayer().AddCoin(1234);
  // The first text breaks off, while the second is proper JSON with a string in place of a number;
  // both count as damage.
  for (const std::string_view damage : {"{\"currentCoin\":", R"({"currentCoin":"1234"})"}) {
    // Opening ends the engine before it, which leaves the good copy that the recovery depends on.
    Open();
    // Before the start reads it, as though it had been damaged on disk.
    Application::Encrypted().SetString(Constant::PLAYER_DATA, damage);
    StartUp();
    EXPECT_EQ(ThePlayer().currentCoin(), 1234) << damage;
    EXPECT_EQ(Saved().currentCoin, 1234) << damage;
    EXPECT_TRUE(Application::SaveHealth().setAside);
    EXPECT_TRUE(Application::SaveHealth().restored);
  }
  engine.reset();
  // One entry for each damaged text, so the second did not replace the first.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dataFolder / "damaged"), {}), 2);
}

TEST_F(ProfileTest, ADamagedProfileWithNoGoodCopyIsSetAsideBeforeAFreshStart) {
  KeepSavesOnDisk();
  // No engine has ended on this folder yet, so there is no good copy to go back to.
  Open();
  Application::Encrypted().SetString(Constant::PLAYER_DATA, R"({"currentCoin":"9999"})");
  StartUp();
  // Nothing is taken from the refused text, not even the 9999 that could be made out in it.
  EXPECT_EQ(ThePlayer().currentCoin(), 0);
  // The new profile takes the place of the damaged text in the store, which is why that text has
  // to be set aside first.
  EXPECT_EQ(Saved().maxMapUnlock, 1);
  EXPECT_TRUE(Application::SaveHealth().setAside);
  engine.reset();
  EXPECT_TRUE(std::filesystem::exists(dataFolder / "damaged"));
}

TEST_F(ProfileTest, TheDailyResetFallsAtUtcMidnightAndOffersAGiftNotTakenAgain) {
  StartGame(At(2027, 1, 1, 23, 59, 58));
  Profile().coinPackAdsToday = 2;
  Profile().SetReceivedDailyLoginGift();
  // From 23:59:58 to midnight.
  EXPECT_EQ(Profile().CooldownNewDay(), 2);
  engine->SetUtc(At(2027, 1, 2));
  Profile().CheckNewDay();
  EXPECT_EQ(Profile().dailyLoginToDay, 1) << "only later than midnight";
  engine->SetUtc(At(2027, 1, 2, 0, 0, 1));
  Profile().CheckNewDay();
  // The gift of day 1 was taken, so the calendar moves on to day 2, whose gift is still open, and
  // the day's advert count goes back to 0.
  EXPECT_EQ(Saved().dailyLoginToDay, 2);
  EXPECT_EQ(Saved().coinPackAdsToday, 0);
  EXPECT_EQ(Saved().nextDay, At(2027, 1, 3));
  EXPECT_FALSE(Profile().IsReceivedToDayGift());

  // Days without a gift taken offer the same day again, and several days away reset once.
  engine->SetUtc(At(2027, 1, 6, 9));
  // The reset goes straight to the midnight after the present, 7 January, instead of adding one
  // day to the 3rd for each call.
  Profile().CheckNewDay();
  EXPECT_EQ(Profile().dailyLoginToDay, 2);
  EXPECT_EQ(Profile().nextDay, At(2027, 1, 7));
  EXPECT_EQ(Profile().CooldownNewDay(), 15 * 3600);

  // Each turn takes the gift and then passes a midnight, from 7 January for day 2 to 12 January
  // for day 7. Days 2 to 6 move the calendar on; after day 7 it stays there with its gift taken
  // and does not start over.
  for (int day = 2; day <= 7; ++day) {
    Profile().SetReceivedDailyLoginGift();
    engine->SetUtc(At(2027, 1, 5 + day, 1));
    Profile().CheckNewDay();
  }
  EXPECT_EQ(Profile().dailyLoginToDay, 7);
  EXPECT_TRUE(Profile().IsReceivedToDayGift());
}

TEST_F(ProfileTest, CoolDownsEndAtTheirInstants) {
  StartGame(At(2027, 1, 1, 12));
  EXPECT_TRUE(Profile().IsFreeLuckyWheel());
  EXPECT_TRUE(Profile().CanAdsCoin1() && Profile().CanAdsChest2());
  Profile().SetNextFreeWheel();
  // The same instant as the wheel's, one hour on, so that the two rules can be compared at 13:00
  // exactly.
  Profile().nextCoin1 = At(2027, 1, 1, 13);
  EXPECT_FALSE(Profile().IsFreeLuckyWheel());
  EXPECT_EQ(Profile().CountDownCoin1(), 3600);
  engine->SetUtc(At(2027, 1, 1, 13));
  EXPECT_FALSE(Profile().IsFreeLuckyWheel()) << "free only later than the instant";
  EXPECT_TRUE(Profile().CanAdsCoin1()) << "an advert from the instant on";
  engine->SetUtc(At(2027, 1, 1, 13, 0, 30));
  EXPECT_TRUE(Profile().IsFreeLuckyWheel());
  // Runs below zero once the instant has passed, so a caller that shows it has to deal with
  // negative seconds.
  EXPECT_EQ(Profile().CountDownCoin1(), -30);
}

TEST_F(ProfileTest, TheAdFreeWindowLastsHalfAnHour) {
  StartGame(At(2027, 1, 1, 12));
  EXPECT_EQ(ThePlayer().ConvetNoAdsTime(), "");
  ThePlayer().StartNoAds();
  // One minute before the window closes at 12:30.
  engine->SetUtc(At(2027, 1, 1, 12, 29));
  EXPECT_TRUE(ThePlayer().IsOnNoAds());
  EXPECT_EQ(ThePlayer().ConvetNoAdsTime(), "01:00");
  // The closing instant itself is already outside the window.
  engine->SetUtc(At(2027, 1, 1, 12, 30));
  EXPECT_FALSE(ThePlayer().IsOnNoAds());
  EXPECT_EQ(ThePlayer().ConvetNoAdsTime(), "");
}

}  // namespace
}  // namespace orvell
