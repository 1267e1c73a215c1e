#include "screens/home/ui_popup_more_games.h"

#include "engine/content/fields.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "services/analytics.h"
#include "services/fire_base_remote_config.h"

namespace orvell {
namespace {

const Registered<UIPopupMoreGames> kUIPopupMoreGames;

}  // namespace

void UIPopupMoreGames::Describe(Fields& fields) {
  UIBase::Describe(fields);
  fields("buttonOrvell", buttonOrvell);
  fields("defaultStoreUrl", defaultStoreUrl).NotEmpty();
}

void UIPopupMoreGames::InitUI() {
  Wire(buttonOrvell, [this] { OnClickedOrvell(); });
}

std::string UIPopupMoreGames::orvellURL() const {
  return FireBaseRemoteConfig::GetStringConfig("linkmoregame", defaultStoreUrl);
}

bool UIPopupMoreGames::OnClickedOrvell() {
  Analytics::LogEventByName("OrvellSurvivalClickMoreGame");
  // The address comes from outside the game: the device opens web pages only, and never through a shell.
  return Device::OpenUrl(orvellURL());
}

}  // namespace orvell
