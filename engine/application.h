#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace orvell {

class Content;
class Preferences;
struct StoreHealth;

/// What the running engine offers to the game as a whole.
namespace Application {

const Content& GetContent();
/// Empty for an unknown term.
const std::string& Translate(std::string_view term);

/// Empty when nothing is kept on disk.
const std::filesystem::path& DataFolder();
bool IsDeveloper();

/// The saved game's two stores. What a frame writes is saved at its end, all of it or none.
Preferences& Encrypted();
Preferences& Plain();
const StoreHealth& SaveHealth();

/// As when a phone puts the game in the background: scaled time stands still and real time goes on. Calls are
/// counted, and components hear `OnApplicationPause` at the first pause and the last resume.
void Pause();
void Resume();
bool IsPaused();

void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();

}  // namespace Application
}  // namespace orvell
