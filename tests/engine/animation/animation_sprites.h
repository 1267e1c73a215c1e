#pragma once

#include "tests/support/test_atlas.h"

namespace orvell {

/// The sprites that the animation tests' content names, made once for the whole run.
inline const TestAtlas& AnimationSprites() {
  static const TestAtlas atlas({{"boxes/a", {100, 100}},
                                {"boxes/b", {100, 100}},
                                {"boxes/body", {100, 60}},
                                {"boxes/plain", {80, 40}},
                                {"boxes/golden", {120, 40}},
                                {"boxes/lid", {20, 10}},
                                {"boxes/open", {20, 10}},
                                {"boxes/spark", {10, 10}},
                                {"boxes/ember", {20, 10}},
                                {"boxes/puff", {100, 100}}});
  return atlas;
}

}  // namespace orvell
