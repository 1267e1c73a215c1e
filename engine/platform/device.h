#pragma once

#include <string_view>

/// What the game asks of the device it runs on, beyond the window and the sound.
namespace orvell::Device {

/// A short buzz, where the device can; nothing elsewhere.
void Vibrate(int milliseconds);

/// Hands a web address to the system's browser. Only http and https addresses are opened: anything else, which could
/// start a program or open a file, is refused and logged. False when nothing was opened.
bool OpenUrl(std::string_view address);

/// Whether the game believes it can reach the internet.
bool IsReachable();
void SetReachable(bool reachable);

}  // namespace orvell::Device
