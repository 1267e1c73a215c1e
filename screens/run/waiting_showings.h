#pragma once

#include "engine/time/disposables.h"

namespace orvell {

class UIBase;

/// The showings of a screen that were asked for while it was up: shown over itself it would wipe what it offers, so
/// each waits, and opens once the one before it has closed.
class WaitingShowings {
 public:
  explicit WaitingShowings(UIBase& screen);

  /// True when the screen is up, and this showing waits its turn.
  bool Defer();
  /// At the end of a close: the next one opens once the screen has been put away, unless the run is over.
  void OpenNext();
  int Count() const { return count; }

 private:
  UIBase& screen;
  int count = 0;
  Disposables later;
};

}  // namespace orvell
