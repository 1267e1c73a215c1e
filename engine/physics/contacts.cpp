#include "engine/physics/contacts.h"

#include <algorithm>

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/physics/collider.h"

namespace orvell {
namespace {

/// How many times a step goes over a crowd. Each pass takes out a share of every overlap, so more passes carry the
/// push of the outer bodies deeper in, and a crowd that walks at one point packs less.
constexpr int kCrowdPasses = 3;
/// The share of an overlap that one pass takes out. All of it would overshoot where three bodies meet.
constexpr float kCrowdStiffness = 0.6F;
/// How far a query's grid may lag behind bodies that moved since it was made, in units.
constexpr float kQuerySlack = 0.25F;

Bounds Widened(const Bounds& bounds, float by) { return {bounds.min - by, bounds.max + by}; }

Bounds Joined(const Bounds& a, const Bounds& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }

std::uint64_t KeyOf(std::uint32_t a, std::uint32_t b) {
  return a < b ? std::uint64_t{a} << 32 | b : std::uint64_t{b} << 32 | a;
}

/// Every running component on the collider's object, as long as the object lasts.
void Tell(Collider& self, Collider& other, void (Component::*hook)(Collider&)) {
  const Handle<SceneObject> object = &self.Object();
  for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
    Component& component = *object->Components()[i];
    if (component.IsRunning()) (component.*hook)(other);
  }
}

/// Apart from each other, with a way out for two that stand on the same spot.
Vec2 Away(Vec2 from, Vec2 to, std::uint32_t seed) {
  const Vec2 d = to - from;
  const float length = Length(d);
  return length > 1e-6F ? d / length : DirectionOf(static_cast<float>(seed) * 137.508F);
}

}  // namespace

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
  stale = true;
}

void Contacts::Remove(Collider& collider) {
  if (collider.slot < 0) return;
  const auto slot = static_cast<std::uint32_t>(collider.slot);
  collider.slot = -1;
  bodies[slot] = {};
  vacant.push_back(slot);
  stale = true;
  // Ended first, then told: what the calls do may change the list.
  ++telling;
  for (std::size_t i = 0; i < touching.size(); ++i) {
    Touch& touch = touching[i];
    if (!touch.live || (touch.key >> 32 != slot && (touch.key & 0xffffffffU) != slot)) continue;
    touch.live = false;
    const Touch copy = touch;
    if (copy.toldA && copy.a) Tell(*copy.a, *copy.lastB, &Component::OnContactExit);
    if (copy.toldB && copy.b) Tell(*copy.b, *copy.lastA, &Component::OnContactExit);
  }
  --telling;
  Tidy();
}

void Contacts::Step() {
  Tidy();
  Refresh();
  Separate();
  FindTouches();
  Merge();
  for (Body& body : bodies) body.previous = body.shape.centre;
  Dispatch();
  stale = true;
}

void Contacts::Refresh() {
  const Content& content = Application::GetContent();
  const int layers = content.ContactLayerCount();
  for (Body& body : bodies) {
    if (body.collider == nullptr) continue;
    body.shape = body.collider->WorldShape();
    const int layer = body.collider->Object().layer;
    const bool known = layer >= 0 && layer < layers;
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
    const float radius = shape.kind == Shape::Kind::Circle ? shape.radius : std::min(shape.halfSize.x, shape.halfSize.y);
    crowd.push_back({slot, radius, shape.centre, shape.centre});
    widest = std::max(widest, radius);
  }
  if (crowd.size() < 2) return;

  grid.Clear();
  for (std::uint32_t i = 0; i < crowd.size(); ++i) grid.Insert({crowd[i].at, crowd[i].at}, i);
  grid.Build();
  // A pass moves a body by at most its overlaps, so the grid of where they began still finds all its neighbours.
  const float reach = 2 * widest * (1 + kCrowdPasses * kCrowdStiffness);
  for (int pass = 0; pass < kCrowdPasses; ++pass) {
    for (std::uint32_t i = 0; i < crowd.size(); ++i) {
      grid.Query({crowd[i].at - reach, crowd[i].at + reach}, [&](std::uint32_t j) {
        if (j <= i) return;
        CrowdMember& a = crowd[i];
        CrowdMember& b = crowd[j];
        const float apart = a.radius + b.radius;
        if (LengthSquared(b.at - a.at) >= apart * apart) return;
        if (&bodies[a.slot].collider->Object() == &bodies[b.slot].collider->Object()) return;
        const Vec2 direction = Away(a.at, b.at, a.slot + b.slot);
        const float push = (apart - Distance(a.at, b.at)) * kCrowdStiffness * 0.5F;
        a.at -= direction * push;
        b.at += direction * push;
      });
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
  grid.Clear();
  for (std::uint32_t slot = 0; slot < bodies.size(); ++slot) {
    Body& body = bodies[slot];
    if (body.collider == nullptr || body.meets == 0) continue;
    body.motion = body.collider->swept ? body.shape.centre - body.previous : Vec2(0);
    const Bounds now = body.shape.Extent();
    body.reach = Joined(now, {now.min - body.motion, now.max - body.motion});
    grid.Insert(body.reach, slot);
  }
  grid.Build();
  stale = true;

  found.clear();
  for (std::uint32_t i = 0; i < bodies.size(); ++i) {
    const Body& a = bodies[i];
    if (a.collider == nullptr || a.meets == 0) continue;
    grid.Query(a.reach, [&](std::uint32_t j) {
      const Body& b = bodies[j];
      if (j <= i || (a.meets & b.bit) == 0 || &a.collider->Object() == &b.collider->Object()) return;
      if (a.reach.Overlaps(b.reach) && a.shape.Meets(b.shape, a.motion - b.motion)) found.push_back(KeyOf(i, j));
    });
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
    if (touch.toldA && touch.a) Tell(*touch.a, *touch.lastB, &Component::OnContactExit);
    if (touch.toldB && touch.b) Tell(*touch.b, *touch.lastA, &Component::OnContactExit);
  }
  for (const Pending& event : pending) {
    if (event.event == Event::Exit) continue;
    const auto hook = event.event == Event::Enter ? &Component::OnContactEnter : &Component::OnContactStay;
    // Checked before each side: the call before may have ended the touch.
    if (touching[event.touch].live) {
      touching[event.touch].toldA = true;
      Touch touch = touching[event.touch];
      Tell(*touch.a, *touch.b, hook);
    }
    if (touching[event.touch].live) {
      touching[event.touch].toldB = true;
      Touch touch = touching[event.touch];
      Tell(*touch.b, *touch.a, hook);
    }
  }
  --telling;
  Tidy();
}

void Contacts::Tidy() {
  if (telling == 0) std::erase_if(touching, [](const Touch& touch) { return !touch.live; });
}

void Contacts::Freshen() {
  if (!stale) return;
  stale = false;
  grid.Clear();
  for (std::uint32_t slot = 0; slot < bodies.size(); ++slot) {
    Body& body = bodies[slot];
    if (body.collider == nullptr) continue;
    body.shape = body.collider->WorldShape();
    grid.Insert(Widened(body.shape.Extent(), kQuerySlack), slot);
  }
  grid.Build();
}

template <class Visit>
void Contacts::Overlapping(const Shape& shape, LayerMask mask, Visit visit) {
  Freshen();
  grid.Query(shape.Extent(), [&](std::uint32_t slot) {
    Collider* collider = bodies[slot].collider;
    if (collider == nullptr || !mask.Has(collider->Object().layer)) return;
    if (collider->WorldShape().Meets(shape)) visit(*collider);
  });
}

void Contacts::InCircle(Vec2 centre, float radius, LayerMask mask, std::vector<Collider*>& found) {
  found.clear();
  Current().Overlapping(Shape::Circle(centre, radius), mask, [&found](Collider& collider) { found.push_back(&collider); });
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
