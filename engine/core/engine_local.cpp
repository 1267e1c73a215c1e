/*
 * Keeps a stack of release functions and runs them newest first when the engine's state is let go.
 */
#include "engine/core/engine_local.h"

#include <vector>

namespace orvell::detail {
namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void KeepUntilEngineEnds(void (*release)()) { Releases().push_back(release); }

void ReleaseEngineLocals() {
  while (!Releases().empty()) {
    // Taken off before it runs, since a release may itself register another, which this loop then
    // runs too.
    const auto release = Releases().back();
    Releases().pop_back();
    release();
  }
}

}  // namespace orvell::detail
