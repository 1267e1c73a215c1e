#pragma once

namespace orvell {

/// Tells the parts of the game what run control, the vehicle and the skills answer for them: whether a run is being
/// played, the vehicle's place and luck, the settings, the held skills. Run control does this when it is made.
void WireRun();

}  // namespace orvell
