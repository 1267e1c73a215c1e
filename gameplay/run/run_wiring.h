#pragma once

namespace orvell {

/// Tells the weapons whether a run is being played and has the vehicle aim their volleys. Run control does this when
/// it is made.
void WireRun();

}  // namespace orvell
