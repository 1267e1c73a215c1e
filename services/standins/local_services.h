#pragma once

namespace orvell {

/// Reads `services.yaml` from the data folder, and puts the local stand-ins of the platform's services in place. Call
/// it once the engine runs and before the first scene loads.
void InstallLocalServices();

}  // namespace orvell
