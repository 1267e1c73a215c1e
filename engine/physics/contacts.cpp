#include "engine/physics/contacts.h"

#include <algorithm>
#include <bit>

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"

namespace orvell {
namespace {

/// How many times a step goes over a crowd. One pass leaves the overlaps that its own pushes made further on; two keep
/// a crowd of thousands walking at one point within a fiftieth of a diameter of touching, on the mean.
constexpr int kCrowdPasses = 2;
/// The share of an overlap that one pass takes out. All of it holds steady, as the passes go one pair after another.
constexpr float kCrowdStiffness = 1.0F;
/// How far a query's grid may lag behind bodies that moved since it was made, in units.
constexpr float kQuerySlack = 0.25F;

Bounds Widened(const Bounds& bounds, float by) { return {bounds.min - by, bounds.max + by}; }

Bounds Joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

bool IsWithin(const Bounds& inner, const Bounds& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
  return a < b ? std::uint64_t{a} << 32 | b : std::uint64_t{b} << 32 | a;
}

constexpr std::uint32_t kEveryone = ~0U;

/// The first `upTo` components on the collider's object that are running, as long as the object lasts and, given
/// `live`, the touch too.
void Tell(Collider& self, Collider& other, void (Component::*hook)(Collider&), std::uint32_t upTo = kEveryone,
          const bool* live = nullptr) {
  const Handle<SceneObject> object = &self.Object();
  for (std::size_t i = 0;
       object && (live == nullptr || *live) && i < std::min<std::size_t>(upTo, object->Components().size()); ++i) {
    Component& component = *object->Components()[i];
    if (component.IsRunning()) (component.*hook)(other);
  }
}

/// As `Tell`, counting those told in `told`: whoever hears of an enter hears of the exit, even when a component before
/// it ends the touch.
void TellEnter(Collider& self, Collider& other, std::uint32_t& told, const bool& live) {
  const Handle<SceneObject> object = &self.Object();
  for (told = 0; object && live && told < object->Components().size();) {
    Component& component = *object->Components()[told++];
    if (component.IsRunning()) component.OnContactEnter(other);
  }
  if (live) told = kEveryone;
}

}  // namespace

Vec2 Contacts::Apart(const CrowdMember& a, const CrowdMember& b) {
  const Vec2 d = b.at - a.at;
  const float squared = LengthSquared(d);
  // Two on one spot part in a direction of their own.
  return squared > 1e-12F ? d / std::sqrt(squared) : DirectionOf(static_cast<float>(a.slot + b.slot) * 137.5F);
}

void Contacts::Add(Collider& collider) {
  if (vacant.empty()) {
    vacant.push_back(static_cast<std::uint32_t>(bodies.size()));
    bodies.emplace_back();
  }
  collider.slot = static_cast<std::int32_t>(vacant.back());
  vacant.pop_back();
  Body& body = bodies[collider.slot];
  body = {.collider = &collider, .shape = collider.WorldShape()};
  body.previous = body.shape.centre;
  Forget(collider.Object().layer);
}

void Contacts::Forget(int layer) {
  if (layer < 0 || layer >= 32) return;
  holding &= ~(1U << layer);
  freshLayers &= ~(1U << layer);
}

void Contacts::Remove(Collider& collider) {
  if (collider.slot < 0) return;
  const auto slot = static_cast<std::uint32_t>(collider.slot);
  collider.slot = -1;
  // The grids may keep the empty slot, which queries pass over: rebuilding a layer's grid for every enemy killed
  // made a frame of a big crowd cost the square of its size. A slot taken again is forgotten by its new layer.
  bodies[slot] = {};
  vacant.push_back(slot);
  // Ended first, then told: what the calls do may change the list.
  ++telling;
  for (std::size_t i = 0; i < touching.size(); ++i) {
    Touch& touch = touching[i];
    if (!touch.live || (touch.key >> 32 != slot && (touch.key & 0xffffffffU) != slot)) continue;
    touch.live = false;
    const Touch copy = touch;
    if (copy.a) Tell(*copy.a, *copy.lastB, &Component::OnContactExit, copy.toldA);
    if (copy.b) Tell(*copy.b, *copy.lastA, &Component::OnContactExit, copy.toldB);
  }
  --telling;
  Tidy();
}

void Contacts::StartWay(Collider& collider) {
  if (collider.slot < 0) return;
  Body& body = bodies[collider.slot];
  body.shape = collider.WorldShape();
  body.previous = body.shape.centre;
}

void Contacts::Step() {
  Tidy();
  Refresh();
  Separate();
  FindTouches();
  Merge();
  for (Body& body : bodies) body.previous = body.shape.centre;
  Dispatch();
  freshLayers = 0;
}

void Contacts::Refresh() {
  const Content& content = Application::GetContent();
  const int count = content.ContactLayerCount();
  for (Body& body : bodies) {
    if (body.collider == nullptr) continue;
    body.shape = body.collider->WorldShape();
    const int layer = body.collider->Object().layer;
    const bool known = layer >= 0 && layer < count;
    body.bit = known ? 1U << layer : 0;
    body.meets = known ? content.ContactsOf(layer) : 0;
  }
}

void Contacts::Separate() {
  const std::uint32_t crowded = Application::GetContent().CrowdedLayers();
  crowd.clear();
  float widest = 0;
  for (std::uint32_t slot = 0; slot < bodies.size(); ++slot) {
    const Body& body = bodies[slot];
    if (body.collider == nullptr || (body.bit & crowded) == 0) continue;
    const Shape& shape = body.shape;
    const float radius =
        shape.kind == Shape::Kind::Circle ? shape.radius : std::min(shape.halfSize.x, shape.halfSize.y);
    crowd.push_back({slot, &body.collider->Object(), radius, shape.centre, shape.centre, shape.centre - body.previous});
    widest = std::max(widest, radius);
  }
  if (crowd.size() < 2) return;

  // Pairs near enough to meet in this step's passes, found once; the passes then go over them alone.
  const float near = 2.2F * widest;
  crowdGrid.Clear(near);
  for (std::uint32_t i = 0; i < crowd.size(); ++i) crowdGrid.Insert({crowd[i].at, crowd[i].at}, i);
  crowdGrid.Build();
  neighbours.clear();
  crowdGrid.ForEachNearPair([&](std::uint32_t i, std::uint32_t j) {
    const CrowdMember& a = crowd[i];
    const CrowdMember& b = crowd[j];
    if (LengthSquared(b.at - a.at) >= near * near || a.object == b.object) return;
    // Each takes the share of an overlap that it made by walking at the other; two that stood still share it.
    const Vec2 direction = Apart(a, b);
    const float towards = std::max(Dot(a.walked, direction), 0.0F);
    const float back = std::max(-Dot(b.walked, direction), 0.0F);
    const float made = towards + back;
    neighbours.push_back({i, j, made > 1e-6F ? towards / made : 0.5F});
  });
  for (int pass = 0; pass < kCrowdPasses; ++pass) {
    for (const Neighbours& pair : neighbours) {
      CrowdMember& a = crowd[pair.a];
      CrowdMember& b = crowd[pair.b];
      const float apart = a.radius + b.radius;
      const Vec2 d = b.at - a.at;
      const float squared = LengthSquared(d);
      if (squared >= apart * apart) continue;
      const float distance = std::sqrt(squared);
      const Vec2 direction = distance > 1e-6F ? d / distance : Apart(a, b);
      const Vec2 push = direction * ((apart - distance) * kCrowdStiffness);
      a.at -= push * pair.share;
      b.at += push * (1 - pair.share);
    }
  }
  for (const CrowdMember& member : crowd) {
    const Vec2 moved = member.at - member.start;
    if (moved == Vec2(0)) continue;
    Body& body = bodies[member.slot];
    SceneObject& object = body.collider->Object();
    object.SetPosition(object.Position() + moved);
    body.shape.centre += moved;
  }
}

void Contacts::FindTouches() {
  for (auto& group : layers) group.clear();
  holding = 0;
  for (std::uint32_t slot = 0; slot < bodies.size(); ++slot) {
    Body& body = bodies[slot];
    if (body.collider == nullptr || body.meets == 0) continue;
    body.motion = body.collider->swept ? body.shape.centre - body.previous : Vec2(0);
    const Bounds now = body.shape.Extent();
    body.reach = Joined(now, {now.min - body.motion, now.max - body.motion});
    layers[std::countr_zero(body.bit)].push_back(slot);
  }

  // Layer by layer, the fewer search the grid of the more: a few shots through a crowd are a few searches.
  const Content& content = Application::GetContent();
  std::uint32_t built = 0;
  found.clear();
  for (int a = 0; a < 32; ++a) {
    for (int b = a; b < 32 && !layers[a].empty(); ++b) {
      if (layers[b].empty() || (content.ContactsOf(a) & 1U << b) == 0) continue;
      const int searched = layers[a].size() > layers[b].size() ? a : b;
      const int searching = searched == a ? b : a;
      LayerGrid& layerGrid = layerGrids[searched];
      if ((built & 1U << searched) == 0) {
        // With room to move, so that it serves the queries of the next step too.
        built |= 1U << searched;
        holding |= 1U << searched;
        layerGrid.Clear();
        for (const std::uint32_t slot : layers[searched]) {
          bodies[slot].gridBounds = Widened(bodies[slot].reach, kQuerySlack);
          layerGrid.Put(bodies[slot].reach, slot);
        }
        layerGrid.grid.Build();
      }
      for (const std::uint32_t i : layers[searching]) {
        const Body& one = bodies[i];
        layerGrid.Query(one.reach, 0, [&](std::uint32_t j) {
          const Body& other = bodies[j];
          if ((a == b && j <= i) || !one.reach.Overlaps(other.reach)) return;
          if (&one.collider->Object() != &other.collider->Object() &&
              one.shape.Meets(other.shape, one.motion - other.motion)) {
            found.push_back(KeyOf(i, j));
          }
        });
      }
    }
  }
  std::ranges::sort(found);
}

void Contacts::Merge() {
  next.clear();
  ended.clear();
  pending.clear();
  std::size_t old = 0;
  std::size_t now = 0;
  while (old < touching.size() || now < found.size()) {
    if (now == found.size() || (old < touching.size() && touching[old].key < found[now])) {
      pending.push_back({Event::Exit, static_cast<std::uint32_t>(ended.size())});
      ended.push_back(touching[old++]);
    } else if (old == touching.size() || found[now] < touching[old].key) {
      const std::uint64_t key = found[now++];
      pending.push_back({Event::Enter, static_cast<std::uint32_t>(next.size())});
      Collider* a = bodies[key >> 32].collider;
      Collider* b = bodies[key & 0xffffffffU].collider;
      next.push_back({key, a, b, a, b});
    } else {
      pending.push_back({Event::Stay, static_cast<std::uint32_t>(next.size())});
      next.push_back(touching[old++]);
      ++now;
    }
  }
  std::swap(touching, next);
}

void Contacts::Dispatch() {
  ++telling;
  // What left goes first, so that a collider hears of a parting before it hears of a meeting.
  for (const Pending& event : pending) {
    if (event.event != Event::Exit) continue;
    const Touch touch = ended[event.touch];
    if (touch.a) Tell(*touch.a, *touch.lastB, &Component::OnContactExit, touch.toldA);
    if (touch.b) Tell(*touch.b, *touch.lastA, &Component::OnContactExit, touch.toldB);
  }
  for (const Pending& event : pending) {
    if (event.event == Event::Exit) continue;
    // The list keeps its place while it is told of, so the touch can be watched as it goes: once it has ended, its
    // exit has been told, and nobody further hears of it.
    Touch& touch = touching[event.touch];
    if (event.event == Event::Enter) {
      if (touch.live) TellEnter(*touch.a, *touch.b, touch.toldA, touch.live);
      if (touch.live) TellEnter(*touch.b, *touch.a, touch.toldB, touch.live);
    } else {
      if (touch.live) Tell(*touch.a, *touch.b, &Component::OnContactStay, kEveryone, &touch.live);
      if (touch.live) Tell(*touch.b, *touch.a, &Component::OnContactStay, kEveryone, &touch.live);
    }
  }
  --telling;
  Tidy();
}

void Contacts::Tidy() {
  if (telling == 0) std::erase_if(touching, [](const Touch& touch) { return !touch.live; });
}

Contacts::LayerGrid& Contacts::Freshen(int layer) {
  LayerGrid& layerGrid = layerGrids[layer];
  const std::uint32_t bit = 1U << layer;
  if ((freshLayers & bit) != 0) return layerGrid;
  freshLayers |= bit;
  // Most often all are still within the room that the grid gave them, and it serves as it is.
  bool holds = (holding & bit) != 0;
  for (std::uint32_t slot = 0; slot < bodies.size(); ++slot) {
    Body& body = bodies[slot];
    if (body.collider == nullptr || body.collider->Object().layer != layer) continue;
    body.shape = body.collider->WorldShape();
    holds = holds && IsWithin(body.shape.Extent(), body.gridBounds);
  }
  if (holds) return layerGrid;
  holding |= bit;
  layerGrid.Clear();
  for (std::uint32_t slot = 0; slot < bodies.size(); ++slot) {
    Body& body = bodies[slot];
    if (body.collider == nullptr || body.collider->Object().layer != layer) continue;
    const Bounds extent = body.shape.Extent();
    body.gridBounds = Widened(extent, kQuerySlack);
    layerGrid.Put(extent, slot);
  }
  layerGrid.grid.Build();
  return layerGrid;
}

template <class Visit>
void Contacts::Overlapping(const Shape& shape, LayerMask mask, Visit visit) {
  const Bounds extent = shape.Extent();
  for (std::uint32_t left = mask.bits; left != 0; left &= left - 1) {
    const int layer = std::countr_zero(left);
    Freshen(layer).Query(extent, kQuerySlack, [&](std::uint32_t slot) {
      const Body& body = bodies[slot];
      // Cheap first: the grid may hold it where it stood a little while ago.
      if (body.collider == nullptr || !body.gridBounds.Overlaps(extent)) return;
      // A slot freed and taken again by another layer's collider may still stand in this layer's grid.
      if (body.collider->Object().layer != layer) return;
      if (body.collider->WorldShape().Meets(shape)) visit(*body.collider);
    });
  }
}

void Contacts::InCircle(Vec2 centre, float radius, LayerMask mask, std::vector<Collider*>& found) {
  found.clear();
  Current().Overlapping(Shape::Circle(centre, radius), mask,
                        [&found](Collider& collider) { found.push_back(&collider); });
}

void Contacts::InBox(Vec2 centre, Vec2 size, float degrees, LayerMask mask, std::vector<Collider*>& found) {
  found.clear();
  Current().Overlapping(Shape::Box(centre, size, degrees), mask,
                        [&found](Collider& collider) { found.push_back(&collider); });
}

Collider* Contacts::AnyInCircle(Vec2 centre, float radius, LayerMask mask) {
  Collider* any = nullptr;
  Current().Overlapping(Shape::Circle(centre, radius), mask, [&any](Collider& collider) {
    if (any == nullptr) any = &collider;
  });
  return any;
}

}  // namespace orvell
