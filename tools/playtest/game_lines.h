#pragma once

namespace orvell {

class Playtest;

/// The lines and the state that need the game itself: screens, the run, the profile, the bot and the crowd.
void AddGameLines(Playtest& playtest);

}  // namespace orvell
