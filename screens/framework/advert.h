#pragma once

#include <string>

#include "engine/core/callback.h"

namespace orvell {

class UIBase;

/// How screens ask for adverts.
namespace Advert {

/// A rewarded advert or an interstitial is up.
bool IsPlaying();
/// A rewarded advert for what `screen` offers. Its reward acts only while that same showing of the screen is open,
/// so a reward that comes late does nothing to whatever came after.
void Rewarded(const UIBase& screen, const std::string& placement, const Action& reward);
/// An interstitial; `onClosed` runs when it closes, and not at all when none could be shown.
void Interstitial(const std::string& placement, Action onClosed = nullptr);

}  // namespace Advert
}  // namespace orvell
