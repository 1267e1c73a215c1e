/*
 * Shows the end of a lost run: picks the coin multiple from the time played, sets up the shared
 * result and compares the time with the record for that kind of run. Endless and campaign runs
 * have their old record read before the new time is handed to Player, while a tutorial run hands
 * over none and is shown as a record.
 */
#include "screens/run/ui_popup_lose.h"

#include <fmt/format.h>

#include "engine/content/fields.h"
#include "engine/ui/text.h"
#include "foundation/helper.h"
#include "foundation/player.h"
#include "foundation/sound_manager.h"
#include "gameplay/run/gameplay_manager.h"
#include "services/analytics.h"

namespace orvell {
namespace {

const Registered<UIPopupLose> kUIPopupLose;

/// Seconds; none kept reads 0.
int ZoneRecord(Player& player, int zone) {
  const auto& records = player.PLayerData().dataZoneRecord;
  // Both the table and the zone's entry may be absent, and either way the record is 0, so a first
  // run of at least 1 second counts as a new record.
  const int* found = records ? records->Find(zone) : nullptr;
  return found != nullptr ? *found : 0;
}

std::string Highest(int seconds) {
  return fmt::format(fmt::runtime(Helper::GetTranslation("lb_highest")), Helper::ConvertTimer(seconds));
}

}  // namespace

void UIPopupLose::Describe(Fields& fields) {
  UIPopupResult::Describe(fields);
  fields("newRecord", newRecord);
  fields("textRecord", textRecord);
  fields("texthighest", texthighest);
}

// Each bound belongs to the lower multiple: 179 seconds give 10, 180 give 5, 300 give 3, and 540
// or more give 2.
int UIPopupLose::MultipleFor(int seconds) {
  if (seconds < 180) return 10;
  if (seconds < 300) return 5;
  if (seconds < 540) return 3;
  return 2;
}

void UIPopupLose::InitUI() {
  const GameplayManager& run = *GameplayManager::Instance;
  const int seconds = run.CurrentTimePlay();
  multiple = MultipleFor(seconds);
  SoundManager::Instance->PlaySoundFx(SoundManager::Instance->loseSfx, false);
  RewardButton->SetActive(true);
  StartRoutine(IEActiveNoThanks());
  InitResult();
  Player& player = *Player::Instance;
  const int zone = player.CurrentMap();
  const std::string time = Helper::ConvertTimer(seconds);
  switch (run.CurrentGameplayType()) {
    case GameType::Endless: {
      textZone->SetTerm("lb_endless_mode");
      // Read before AddEndlessRecord gets this run's time, so that the run is compared with
      // earlier ones and not with itself.
      const int record = player.GetRecordTimeEndless();
      textRecord->SetText(time);
      texthighest->SetText(Highest(record));
      newRecord->SetActive(record < seconds);
      player.AddEndlessRecord(seconds, currentKill);
      break;
    }
    case GameType::Tutorial:
      textZone->SetText("");
      textRecord->SetText(time);
      texthighest->SetText(time);
      newRecord->SetActive(true);
      break;
    case GameType::Campaign: {
      textZone->SetText(fmt::format(fmt::runtime(Helper::GetTranslation("lb_chapter")), zone));
      const int record = ZoneRecord(player, zone);
      textRecord->SetText(time);
      texthighest->SetText(Highest(record));
      // An equal time is not a record: against 200, a run of 200 seconds leaves the mark off and
      // one of 201 shows it.
      newRecord->SetActive(record < seconds);
      if (record < seconds) player.AddRecord(seconds);
      break;
    }
  }
  Analytics::LogLevelLose(zone, static_cast<float>(seconds));
}

}  // namespace orvell
