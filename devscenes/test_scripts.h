#pragma once

#include "engine/scene/component.h"

namespace orvell {

/// Counts the kills that the targeting test reports.
class TestScripts : public Component {
 public:
  void OnStart() override;

  void CountPlus() { ++count; }
  int Count() const { return count; }

 private:
  int count = 0;
};

}  // namespace orvell
