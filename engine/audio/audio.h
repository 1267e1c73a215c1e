#pragma once

/// The sound device. Without one the game runs in silence, and every `AudioSource` keeps its time all the same.
namespace orvell::Audio {

/// Call once the engine is made. False, with a line in the log, when there is no device to play on. The device
/// closes with the engine, or at `Close`.
bool Open();
void Close();
bool IsOpen();

}  // namespace orvell::Audio
