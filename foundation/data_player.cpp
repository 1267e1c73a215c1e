/*
 * Turns the player's record into JSON text and back, and holds the rules by which the record
 * changes. One member list drives both directions: it pairs each name with its field, and the
 * overloads of ToValue and FromValue choose the encoding by the field's type. Reading is all or
 * nothing, so a single bad value rejects the whole text. Most changes rewrite the complete record
 * to the encrypted store at once. CheckNewDay has to run before the calendar's gift is asked for
 * or taken, since it moves the day off 0.
 */
#include "foundation/data_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/application.h"
#include "engine/core/enum_names.h"
#include "engine/storage/preferences.h"
#include "foundation/constant.h"
#include "foundation/player.h"

namespace orvell {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::chrono;

/// Every member of the save, in its order, each once: the list serves writing and reading.
template <class Record, class Visit>
void EachMember(Record& data, Visit&& member) {
  // These strings are the keys of stored saves. After a rename, the old key would be ignored and
  // the field would silently start from its default; a new field is saved only once it is listed
  // here.
  member("maxMapUnlock", data.maxMapUnlock);
  member("currentMap", data.currentMap);
  member("GlobalAttackIncreaseLevel", data.GlobalAttackIncreaseLevel);
  member("GlobalHpIncreaseLevel", data.GlobalHpIncreaseLevel);
  member("GlobalRewardIncreaseLevel", data.GlobalRewardIncreaseLevel);
  member("currentCoin", data.currentCoin);
  member("totalEnemyKill", data.totalEnemyKill);
  member("totalCoinSpend", data.totalCoinSpend);
  member("vehicleUpgrades", data.vehicleUpgrades);
  member("currentVehicle", data.currentVehicle);
  member("vibrateSetting", data.vibrateSetting);
  member("soundSetting", data.soundSetting);
  member("musicSetting", data.musicSetting);
  member("dataZoneRecord", data.dataZoneRecord);
  member("endlesskey", data.endlesskey);
  member("endlessRecordTime", data.endlessRecordTime);
  member("endlessRecordKill", data.endlessRecordKill);
  member("vehicleAds", data.vehicleAds);
  member("noAdsAdsCount", data.noAdsAdsCount);
  member("timeCloseNoAds", data.timeCloseNoAds);
  member("nextFreeLuckyWheel", data.nextFreeLuckyWheel);
  member("IsPlayTut", data.IsPlayTut);
  member("nextDay", data.nextDay);
  member("coinPackAdsToday", data.coinPackAdsToday);
  member("dailyLoginReceived", data.dailyLoginReceived);
  member("dailyLoginToDay", data.dailyLoginToDay);
  member("rated", data.rated);
  member("nextCoin1", data.nextCoin1);
  member("nextCoin2", data.nextCoin2);
  member("nextChest1", data.nextChest1);
  member("nextChest2", data.nextChest2);
  member("openedGDPR", data.openedGDPR);
}

// Writing.

Json ToValue(int value) { return value; }
// Without this overload a bool would convert to int and be written as 1, which the bool reader
// refuses.
Json ToValue(bool value) { return value; }
// The current vehicle is stored by number, while the vehicle maps use enumerator names as keys.
// Reordering the enumerators would therefore change which vehicle an old save selects, and
// renaming one would break its map entries.
Json ToValue(EVehicleType value) { return static_cast<int>(value); }
Json ToValue(UtcTime value) { return InstantText(value); }
Json ToValue(const std::array<bool, 7>& days) { return Json(days); }

template <class Key>
Json ToValue(const std::optional<OrderedMap<Key, int>>& map) {
  // No map is written as null and an empty map as {}, so reading can tell the two apart.
  if (!map) return nullptr;
  Json object = Json::object();
  for (const auto& [key, value] : *map) {
    if constexpr (std::is_enum_v<Key>) {
      object[std::string(EnumName(key))] = value;
    } else {
      object[std::to_string(key)] = value;
    }
  }
  return object;
}

// Reading: false for a value of the wrong type or an impossible one.

std::optional<int> IntOf(const Json& json) {
  // Tested first because is_number_integer also holds for unsigned values, and a huge one could
  // wrap when read as int64. For example, 3000000000 is above 2147483647 and gives nothing.
  // Fractions such as 3.0 are refused below.
  if (json.is_number_unsigned()) {
    const auto value = json.get<std::uint64_t>();
    if (value > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(value);
  }
  if (!json.is_number_integer()) return std::nullopt;
  const auto value = json.get<std::int64_t>();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(value);
}

bool FromValue(const Json& json, int& value) {
  const auto read = IntOf(json);
  if (read) value = *read;
  return read.has_value();
}

bool FromValue(const Json& json, bool& value) {
  if (!json.is_boolean()) return false;
  value = json.get<bool>();
  return true;
}

bool FromValue(const Json& json, EVehicleType& value) {
  const auto read = IntOf(json);
  // The range test keeps a number without an enumerator from becoming a vehicle; it relies on the
  // enumerators running from 0 without gaps.
  if (!read || *read < 0 || *read >= kEnumCount<EVehicleType>) return false;
  value = static_cast<EVehicleType>(*read);
  return true;
}

bool FromValue(const Json& json, UtcTime& value) {
  if (!json.is_string()) return false;
  const auto read = ParseInstant(json.get_ref<const std::string&>());
  if (read) value = *read;
  return read.has_value();
}

bool FromValue(const Json& json, std::array<bool, 7>& days) {
  // Exactly seven entries are required, because the calendar indexes the array by day - 1. A
  // failure halfway leaves some days written, which does no harm as FromJson then discards the
  // record.
  if (!json.is_array() || json.size() != days.size()) return false;
  for (std::size_t day = 0; day < days.size(); ++day) {
    if (!FromValue(json[day], days[day])) return false;
  }
  return true;
}

template <class Key>
bool FromValue(const Json& json, std::optional<OrderedMap<Key, int>>& map) {
  if (json.is_null()) {
    map.reset();
    return true;
  }
  if (!json.is_object()) return false;
  // Filled apart and moved in at the end, so that a bad entry leaves the target map as it was.
  OrderedMap<Key, int> read;
  for (const auto& [name, value] : json.items()) {
    Key key{};
    if constexpr (std::is_enum_v<Key>) {
      const auto parsed = ParseEnum<Key>(name);
      if (!parsed) return false;
      key = *parsed;
    } else {
      const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), key);
      // The number must use up the whole name: for 12a the parse stops at the letter and the entry
      // is refused.
      if (error != std::errc() || end != name.data() + name.size() || name.empty()) return false;
    }
    if (!FromValue(value, read[key])) return false;
  }
  map = std::move(read);
  return true;
}

/// The digits of `text` from `at`, exactly `count` of them.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
  // Text that is too short gives nothing instead of a read past its end; ParseInstant relies on
  // this for its bounds.
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

}  // namespace

std::string InstantText(UtcTime instant) {
  // Rounds down rather than toward zero, so that an instant before 1970 still has a time of day
  // from 0 to 24 hours.
  const auto day = floor<days>(instant);
  const year_month_day date(day);
  const hh_mm_ss time(instant - day);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                 static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                 time.hours().count(), time.minutes().count(), time.seconds().count());
  // 250000 microseconds become .250000 and then .25. The trimming loop ends because a non-zero
  // fraction has a digit other than 0; a whole second gets no fraction at all.
  if (const auto micros = time.subseconds().count(); micros != 0) {
    std::string fraction = fmt::format(".{:06}", micros);
    while (fraction.back() == '0') fraction.pop_back();
    text += fraction;
  }
  if (instant != DataPlayer::kNever) text += 'Z';
  return text;
}

std::optional<UtcTime> ParseInstant(std::string_view text) {
  const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
  const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
  // The digit tests must come before the separators: once the seconds at 17 and 18 were read, the
  // text has at least 19 characters and indexes up to 16 are valid.
  if (!y || !mo || !d || !h || !mi || !s || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
      text[16] != ':' || *h > 23 || *mi > 59 || *s > 59) {
    return std::nullopt;
  }
  const year_month_day date(year(*y), month(static_cast<unsigned>(*mo)), day(static_cast<unsigned>(*d)));
  // Refuses days that the calendar lacks, such as 30 February, which the digit tests let through.
  if (!date.ok()) return std::nullopt;
  UtcTime instant = sys_days(date) + hours(*h) + minutes(*mi) + seconds(*s);
  std::size_t at = 19;
  if (at < text.size() && text[at] == '.') {
    // Each digit weighs a tenth of the one before: .25 gives 2 * 100000 + 5 * 10000 = 250000.
    // After the sixth digit the integer division brings the scale to 0, so longer fractions are
    // cut, not rounded.
    microseconds::rep micros = 0, scale = 100000;
    std::size_t digits = 0;
    for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
      micros += (text[at] - '0') * scale;  // Digits past the sixth are below what the clock keeps.
      scale /= 10;
    }
    if (digits == 0) return std::nullopt;
    instant += microseconds(micros);
  }
  const std::string_view zone = text.substr(at);
  if (zone.empty() || zone == "Z") return instant;
  const auto zh = Digits(zone, 1, 2), zm = Digits(zone, 4, 2);
  if (zone.size() != 6 || (zone[0] != '+' && zone[0] != '-') || zone[3] != ':' || !zh || !zm) return std::nullopt;
  const minutes offset = hours(*zh) + minutes(*zm);
  // An offset ahead of UTC is taken off: 12:00:00+02:00 is the instant 10:00:00Z.
  return zone[0] == '+' ? instant - offset : instant + offset;
}

std::string DataPlayer::ToJson() const {
  Json json = Json::object();
  EachMember(*this, [&json](const char* name, const auto& value) { json[name] = ToValue(value); });
  return json.dump();
}

std::optional<DataPlayer> DataPlayer::FromJson(std::string_view text) {
  // With exceptions switched off, malformed text yields a discarded value, which is no object and
  // so ends in the same refusal.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  // Starts from the defaults, so a save written before a member existed still loads. Names that
  // the list does not know are ignored and vanish at the next save.
  DataPlayer data;
  bool readable = true;
  EachMember(data, [&json, &readable](const char* name, auto& value) {
    const auto found = json.find(name);
    if (found != json.end()) readable = readable && FromValue(*found, value);
  });
  // The calendar's day indexes its seven gifts.
  if (!readable || data.dailyLoginToDay < 0 || data.dailyLoginToDay > 7) return std::nullopt;
  return data;
}

void DataPlayer::SaveData() { Player::Instance->SaveData(); }

void DataPlayer::Save() const { Application::Encrypted().SetString(Constant::PLAYER_DATA, ToJson()); }

void DataPlayer::UnlockLevel() {
  ++maxMapUnlock;
  currentMap = maxMapUnlock;
  // A save may hold null here, which leaves no map to write the new zone's record into.
  if (!dataZoneRecord) dataZoneRecord.emplace();
  (*dataZoneRecord)[maxMapUnlock] = 0;
  Save();
}

void DataPlayer::SelectMap(int zone) {
  currentMap = zone;
  Save();
}

void DataPlayer::Winlevel() {
  // Replaying a lower zone changes nothing: with zone 5 the highest, a win in zone 3 unlocks and
  // saves nothing, while a win in zone 5 opens and selects zone 6.
  if (currentMap == maxMapUnlock) UnlockLevel();
}

void DataPlayer::UnlockVehicle(EVehicleType type) {
  if (!vehicleUpgrades) vehicleUpgrades.emplace();
  // The test keeps the level of a vehicle already owned; assigning 1 regardless would undo its
  // upgrades.
  if (!vehicleUpgrades->contains(type)) (*vehicleUpgrades)[type] = 1;
  Save();
}

void DataPlayer::SelectVehicle(EVehicleType type) {
  currentVehicle = type;
  Save();
}

void DataPlayer::CheckNewDay() {
  const UtcTime now = Time::Utc();
  if (now > nextDay) {
    // The next midnight in UTC: a reset on the 4th at 15:30 sets 00:00 on the 5th. After several
    // days away there is still only one reset, as the date is counted from now and not from the
    // old value.
    nextDay = floor<days>(now) + days(1);
    coinPackAdsToday = 0;
    // A gift not taken is offered again; after the seventh the calendar stays on its last day.
    const auto firstOpen = std::ranges::find(dailyLoginReceived, false);
    if (firstOpen != dailyLoginReceived.end()) {
      // With the gifts of days 1 and 2 taken, the first open index is 2 and the day becomes 3.
      dailyLoginToDay = 1 + static_cast<int>(firstOpen - dailyLoginReceived.begin());
    }
    Save();
  }
  // Covers a record whose reset still lies ahead but whose day is 0; the gift methods would
  // otherwise index at -1 and throw.
  if (dailyLoginToDay == 0) {
    dailyLoginToDay = 1;
    Save();
  }
}

long long DataPlayer::CooldownNewDay() const { return SecondsUntil(nextDay); }

// The cast cuts toward zero, so 0.9 seconds left already reads as 0. Use the comparisons of
// instants, not a zero here, to decide whether a cool-down is over.
long long DataPlayer::SecondsUntil(UtcTime instant) { return duration_cast<seconds>(instant - Time::Utc()).count(); }

void DataPlayer::SetReceivedDailyLoginGift() {
  dailyLoginReceived.at(dailyLoginToDay - 1) = true;
  Save();
}

bool DataPlayer::IsFreeLuckyWheel() const { return Time::Utc() > nextFreeLuckyWheel; }

void DataPlayer::SetNextFreeWheel() {
  // The cool-down is a float count of hours, so it needs an explicit cast to whole microseconds:
  // 1.0 becomes 3600 seconds, counted from now.
  nextFreeLuckyWheel =
      Time::Utc() + duration_cast<microseconds>(duration<float, std::ratio<3600>>(Constant::LUCKY_WHEEL_COOLDOWN));
  Save();
}

void DataPlayer::AddCoin(int amount) {
  // In a wider type, so that a huge balance stops at the largest instead of turning negative.
  const auto clamped = [](long long value) {
    return static_cast<int>(std::clamp<long long>(value, 0, std::numeric_limits<int>::max()));
  };
  // The balance stays within 0 and the largest int: 50 coins less 80 leave 0, while the total
  // spent still grows by 80.
  currentCoin = clamped(static_cast<long long>(currentCoin) + amount);
  // The whole price counts as spent, also where the floor cut it.
  if (amount < 0) totalCoinSpend = clamped(static_cast<long long>(totalCoinSpend) - amount);
  Save();
}

void DataPlayer::AddKey(int count) {
  endlesskey += count;
  Save();
}

void DataPlayer::UseKey() {
  --endlesskey;
  Save();
}

void DataPlayer::AddEnemyKill(int count) {
  // In a wider type, so that a huge count stops at the largest instead of turning negative.
  totalEnemyKill = static_cast<int>(
      std::clamp<long long>(static_cast<long long>(totalEnemyKill) + count, 0, std::numeric_limits<int>::max()));
  Save();
}

// Raises the level only; no coins are taken here, nor in the two upgrades below.
void DataPlayer::AddHpUpgrade() {
  ++GlobalHpIncreaseLevel;
  Save();
}

void DataPlayer::AddAttackUpgrade() {
  ++GlobalAttackIncreaseLevel;
  Save();
}

void DataPlayer::AddRewardUpgrade() {
  ++GlobalRewardIncreaseLevel;
  Save();
}

void DataPlayer::ToggleSoundSetting() {
  soundSetting = !soundSetting;
  Save();
}

void DataPlayer::ToggleVibrateSetting() {
  vibrateSetting = !vibrateSetting;
  Save();
}

void DataPlayer::ToggleMusicSetting() {
  musicSetting = !musicSetting;
  Save();
}

void DataPlayer::SetTutDone() {
  IsPlayTut = true;
  Save();
}

void DataPlayer::AddNoAdsCount() {
  ++noAdsAdsCount;
  Save();
}

void DataPlayer::SetEndlessRecord(int seconds, int kills) {
  // A run of 200 seconds and 80 kills against a record of 300 and 50 leaves 300 and 80, so the two
  // numbers may come from different runs.
  endlessRecordTime = std::max(endlessRecordTime, seconds);
  endlessRecordKill = std::max(endlessRecordKill, kills);
}

}  // namespace orvell
