#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/engine_local.h"
#include "engine/core/handle.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/shape.h"
#include "engine/physics/uniform_grid.h"

namespace orvell {

class Collider;
class Component;
class SceneObject;

/// Finds what the running colliders touch, keeps crowds apart and answers overlap queries, on uniform grids of its
/// own. Once warm it allocates nothing.
///
/// Colliders on the layers that the content lists under `crowdedLayers` are bodies of a crowd: each physics step they
/// push each other apart, whatever layers they meet, as circles of their radius (a box, of half its shorter side).
/// The one that walked into the other since the last step is the one put back, so the crowd's own walk does not press
/// it together however deep it is. The push moves the object that carries the collider, so a body's collider belongs
/// on its top object.
class Contacts {
 public:
  static Contacts& Current() { return EngineLocal<Contacts>(); }

  /// Keeps crowds apart, then tells colliders what they touch. Runs after the callbacks of each physics step.
  void Step();
  /// Something may have moved since the last query, so the next one checks where the colliders stand. The engine
  /// calls it between the passes of a frame.
  void SceneMoved() { freshLayers = 0; }

  // The running colliders on `mask` that overlap the outline go into `found`, which is cleared first; the same scene
  // gives the same order. A vector kept by the caller makes this allocate nothing once warm. They are taken where they
  // stand, but one that jumped more than a quarter of a unit since the first query of the frame's current pass may be
  // missed until the next. `size` is the whole box, turned by `degrees`.
  static void InCircle(Vec2 centre, float radius, LayerMask mask, std::vector<Collider*>& found);
  static void InBox(Vec2 centre, Vec2 size, float degrees, LayerMask mask, std::vector<Collider*>& found);
  /// Any one of them, or null.
  static Collider* AnyInCircle(Vec2 centre, float radius, LayerMask mask);

 private:
  friend class Collider;

  struct Body {
    Collider* collider = nullptr;  ///< Null while the slot is free.
    Shape shape;
    Bounds reach;       ///< Around the shape and, for a swept one, its way since the last step.
    Bounds gridBounds;  ///< Where its layer's grid holds it.
    Vec2 previous{0};   ///< The centre at the last step.
    Vec2 motion{0};     ///< Since the last step, for a swept one.
    std::uint32_t bit = 0;
    std::uint32_t meets = 0;  ///< The layers that it makes contact with.
  };

  struct CrowdMember {
    std::uint32_t slot;
    const SceneObject* object;
    float radius;
    Vec2 start;
    Vec2 at;
    Vec2 walked;  ///< By its own code, since the last step.
  };

  struct Touch {
    std::uint64_t key;  ///< Both slots, the lower one high.
    Handle<Collider> a;
    Handle<Collider> b;
    /// For an exit: a collider destroyed during this step is still there to be named until the frame ends.
    Collider* lastA;
    Collider* lastB;
    /// How many of that side's components have been told of the enter, and so must be told of the exit.
    std::uint32_t toldA = 0;
    std::uint32_t toldB = 0;
    bool live = true;
  };

  /// Small colliders stand in the cell of their centre, and a search reaches out by the largest of them; others
  /// stand in all the cells that they cover. A crowd then fills each cell once, not four times over.
  struct LayerGrid {
    void Clear() {
      grid.Clear(kCellSize);
      reach = 0;
    }
    void Put(const Bounds& bounds, std::uint32_t slot) {
      const Vec2 half = bounds.Size() * 0.5F;
      if (std::max(half.x, half.y) > kCellSize) {
        grid.Insert(bounds, slot);
      } else {
        reach = std::max({reach, half.x, half.y});
        grid.Insert({bounds.Centre(), bounds.Centre()}, slot);
      }
    }
    /// `margin` for how far the colliders may have moved since they were put in.
    template <class Visit>
    void Query(const Bounds& bounds, float margin, Visit visit) {
      grid.Query({bounds.min - (reach + margin), bounds.max + (reach + margin)}, visit);
    }

    UniformGrid grid;
    float reach = 0;
  };

  enum class Event : std::uint8_t { Enter, Stay, Exit };

  struct Pending {
    Event event;
    std::uint32_t touch;  ///< Into `touching`, or for an exit into `ended`.
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void StartWay(Collider& collider);

  void Refresh();
  /// The way from one to the other.
  static Vec2 Apart(const CrowdMember& a, const CrowdMember& b);
  void Separate();
  void FindTouches();
  void Merge();
  void Dispatch();
  void Tidy();
  /// Ready for queries: the grid of the layer holds its running colliders where they stand now.
  LayerGrid& Freshen(int layer);
  void Forget(int layer);
  template <class Visit>
  void Overlapping(const Shape& shape, LayerMask mask, Visit visit);

  std::vector<Body> bodies;
  std::vector<std::uint32_t> vacant;
  UniformGrid crowdGrid;
  /// By layer, the colliders that make any contact.
  std::array<std::vector<std::uint32_t>, 32> layers;
  /// By layer: in a step, of the colliders that make contact, with their ways; between, of all, for queries.
  std::array<LayerGrid, 32> layerGrids;
  std::uint32_t holding = 0;  ///< Layers whose grids hold all their running colliders, if perhaps not where they are.
  std::uint32_t freshLayers = 0;  ///< Layers whose grids hold their colliders where they are now.
  int telling = 0;                ///< While above zero, ended touches stay in the list, marked.
  std::vector<CrowdMember> crowd;
  /// Two of `crowd`, and the share of their overlap that the first takes.
  struct Neighbours {
    std::uint32_t a;
    std::uint32_t b;
    float share;
  };
  std::vector<Neighbours> neighbours;
  std::vector<std::uint64_t> found;
  std::vector<Touch> touching;  ///< Sorted by key.
  std::vector<Touch> next;
  std::vector<Touch> ended;
  std::vector<Pending> pending;

  /// About twice the diameter of an enemy: the cells of a crowd hold a few bodies each.
  static constexpr float kCellSize = 1.0F;
};

}  // namespace orvell
