#pragma once

#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/sorting_layer.h"
#include "engine/scene/component.h"

namespace orvell::ui {

class RaycastTarget;

/// A tree of canvas elements, drawn over the world in hierarchy order, the last on top. The root canvas spans the
/// 540 x 960 canvas units of the screen. One inside another, with `overrideSorting`, lifts its part of the tree above
/// the rest by its own sorting, for drawing and for taps alike; without it, it changes nothing.
class Canvas : public Component {
 public:
  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDraw() override;

  /// No running canvas above it.
  bool IsRoot() const;
  /// Whether it sorts its part of the tree by its own layer and order.
  bool SortsItself() const { return overrideSorting || IsRoot(); }
  DrawKey Key() const;

  /// What a tap at a point of the screen (canvas units from the top left) lands on: the element drawn on top
  /// there that takes taps, or null.
  static SceneObject* TopAt(Vec2 canvasPoint);
  /// Lays out every canvas's rectangles, as drawing and taps need.
  static void SyncAll();

  bool overrideSorting = false;
  SortingLayer sortingLayer;
  int sortingOrder = 0;

 private:
  /// Spreads a root over the screen.
  void Place();
};

}  // namespace orvell::ui
