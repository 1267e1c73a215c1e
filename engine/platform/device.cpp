/*
 * Buzzes the device, opens web addresses and holds a flag for reachability. `Vibrate` and the
 * reachability calls share one `DeviceState`, got through `EngineLocal`; `OpenUrl` keeps nothing.
 * The haptic device is opened by the first `Vibrate` and stays open until that state is destroyed.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/core/engine_local.h"
#include "engine/core/log.h"

namespace orvell {
namespace {

struct DeviceState {
  DeviceState() = default;
  DeviceState(const DeviceState&) = delete;
  DeviceState& operator=(const DeviceState&) = delete;
  ~DeviceState() {
    // The handle is closed before the subsystem it belongs to; copying is deleted, as two copies
    // would close it twice.
    if (haptic != nullptr) SDL_HapticClose(haptic);
    if (hapticsOpened) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
  }

  bool reachable = true;
  bool hapticsTried = false;
  bool hapticsOpened = false;
  SDL_Haptic* haptic = nullptr;
};

DeviceState& State() { return EngineLocal<DeviceState>(); }

/// Letters, digits and the punctuation that addresses use; no spaces or control characters.
bool IsPlainAddress(std::string_view address) {
  return std::ranges::all_of(address, [](char c) { return c > ' ' && c < 127 && c != '"' && c != '\\'; });
}

}  // namespace

void Device::Vibrate(int milliseconds) {
  DeviceState& state = State();
  if (!state.hapticsTried) {
    // Set before the outcome is known, so a failed first try is not repeated and later calls do
    // nothing.
    state.hapticsTried = true;
    state.hapticsOpened = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
    if (state.hapticsOpened && SDL_NumHaptics() > 0) {
      state.haptic = SDL_HapticOpen(0);
      if (state.haptic != nullptr && SDL_HapticRumbleInit(state.haptic) != 0) {
        SDL_HapticClose(state.haptic);
        state.haptic = nullptr;
      }
    }
  }
  // A negative length becomes 0, as -1 would turn into 4294967295 in the cast.
  if (state.haptic != nullptr) SDL_HapticRumblePlay(state.haptic, 0.6F, static_cast<Uint32>(std::max(0, milliseconds)));
}

bool Device::OpenUrl(std::string_view address) {
  const bool web = address.starts_with("https://") || address.starts_with("http://");
  // Checked first, so that the refusal below logs only printable text.
  if (!IsPlainAddress(address)) {
    Log::Error("refused to open an address with spaces or control characters");
    return false;
  }
  if (!web) {
    Log::Error(fmt::format("refused to open '{}': only web addresses are opened", address));
    return false;
  }
  // SDL hands the address to the desktop's opener as one argument, with no shell in between.
  return SDL_OpenURL(std::string(address).c_str()) == 0;
}

bool Device::IsReachable() { return State().reachable; }
void Device::SetReachable(bool reachable) { State().reachable = reachable; }

}  // namespace orvell
