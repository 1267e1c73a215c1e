#pragma once

namespace orvell {

/// The game's top state.
enum class GameState {
  MainUi,    ///< The home screen and its popups.
  Gameplay,  ///< A run is playing.
  Pause,     ///< A time-controlling screen is open during a run, or the vehicle was destroyed.
};

/// The kind of run.
enum class GameType {
  Campaign,  ///< The selected zone: timed, it ends with a last wave and a win.
  Tutorial,  ///< The scripted first run.
  Endless,   ///< Until the vehicle is destroyed or the player gives up.
};

}  // namespace orvell
