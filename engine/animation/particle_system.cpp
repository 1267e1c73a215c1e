/*
 * Emits particles, moves them and draws them as sprites. Play starts the emission clock; OnAnimate
 * ages and moves the live particles, then adds new ones by rate and bursts, all through EmitOne,
 * which keeps to maxParticles. Emission and life end separately: after emitting stops, the
 * remaining particles run out, and then Finish raises onStopped. Positions are kept in the world
 * or in the emitter's own space, depending on simulation, and EmitAt, OnAnimate and Draw must all
 * treat them alike.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/time/random.h"
#include "engine/time/time.h"

namespace orvell {
namespace {

const Registered<ParticleSystem> kParticleSystem;

float Pick(const FloatRange& range) { return Random::Range(range.min, range.max); }

}  // namespace

void ReadValue(const FieldSource& source, FloatRange& range) {
  Vec2 pair;
  ReadValue(source, pair);
  if (pair.x > pair.y) source.node.Fail("a range runs from its least to its greatest");
  range = {pair.x, pair.y};
}

void ReadValue(const FieldSource& source, ColorRange& range) {
  if (source.node.kind == ContentNode::Kind::Scalar) {
    // A single colour fills both ends, so that the random blend in EmitOne gives that colour.
    ReadValue(source, range.min);
    range.max = range.min;
    return;
  }
  std::array<Color, 2> pair;
  ReadValue(source, pair);
  range = {pair[0], pair[1]};
}

void ParticleBurst::Describe(Fields& fields) {
  fields("time", time).NotNegative();
  fields("count", count).Positive();
}

void ParticleSystem::Describe(Fields& fields) {
  fields("sprites", sprites).NotEmpty();
  // Must be above zero: a looping system uses up each frame in steps of at most this length, and
  // steps of zero would never end.
  fields("duration", duration).Positive();
  fields("loop", loop);
  fields("rate", rate).NotNegative();
  fields("bursts", bursts);
  // Draw divides the age by the lifetime, so zero is ruled out.
  fields("lifetime", lifetime).That(lifetime.min > 0, "must be positive");
  fields("speed", speed);
  fields("size", size).That(size.min >= 0, "must not be negative");
  fields("rotation", rotation);
  fields("color", color);
  fields("gravity", gravity);
  fields("sizeOverLife", sizeOverLife);
  fields("colorOverLife", colorOverLife);
  fields("shape", shape);
  fields("radius", radius).NotNegative();
  fields("angle", angle).NotNegative();
  fields("simulation", simulation);
  fields("maxParticles", maxParticles).Positive();
  fields("playOnAwake", playOnAwake);
  fields("realTime", realTime);
  placement.Describe(fields);
}

void ParticleSystem::Check(Checks& checks) const {
  // OnAnimate walks the bursts with an index that moves forward, so an early burst listed after a
  // late one would be held up.
  checks.That(std::ranges::is_sorted(bursts, {}, &ParticleBurst::time), "bursts must come in rising time");
  checks.That(std::ranges::all_of(bursts, [this](const ParticleBurst& burst) { return burst.time <= duration; }),
              "a burst must fall within the duration");
}

void ParticleSystem::OnCreate() { particles.reserve(maxParticles); }

void ParticleSystem::OnEnable() {
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  // Drops everything without raising onStopped, unlike Stop.
  particles.clear();
  playing = false;
  emitting = false;
}

void ParticleSystem::Play() {
  // Particles still alive from an earlier run stay; just the emission clock and its counters start
  // over.
  playing = true;
  emitting = true;
  elapsed = 0;
  owed = 0;
  nextBurst = 0;
}

void ParticleSystem::Stop(bool clear) {
  emitting = false;
  if (clear) particles.clear();
  // With particles left, the end is reported later, by OnAnimate when the last one dies.
  if (particles.empty()) Finish();
}

void ParticleSystem::Finish() {
  if (!playing) return;
  // Cleared before the handlers run, so that one that calls Play leaves the system playing.
  playing = false;
  onStopped();
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
  // Marks the system as playing without starting emission, so that onStopped is raised once these
  // have died.
  if (!particles.empty()) playing = true;
}

void ParticleSystem::EmitAt(Vec2 point, float degrees) {
  const std::size_t before = particles.size();
  EmitOne();
  // At the limit EmitOne adds nothing, and the last particle would be an older one that must not
  // be moved.
  if (particles.size() == before) return;
  Particle& particle = particles.back();
  particle.position = simulation == Simulation::World ? point : Object().World().InversePoint(point);
  particle.rotation = degrees;
  playing = true;
}

void ParticleSystem::EmitOne() {
  if (static_cast<int>(particles.size()) >= maxParticles) return;
  Vec2 offset{0};
  Vec2 direction{0, 1};
  switch (shape) {
    case Shape::Point:
      direction = Random::Direction();
      break;
    case Shape::Circle:
      offset = Random::InDisc() * radius;
      // An offset of zero, as with a radius of 0, has no direction to normalise, so a random one
      // is taken.
      direction = LengthSquared(offset) > 0 ? Normalized(offset) : Random::Direction();
      break;
    case Shape::Cone:
      // Spreads to both sides of straight up: an angle of 30 gives directions from 60 to 120
      // degrees.
      direction = DirectionOf(90 + Random::Range(-angle, angle));
      offset = Vec2(Random::Range(-radius, radius), 0);
      break;
  }
  Particle& particle = particles.emplace_back();
  particle.position = offset;
  particle.velocity = direction * Pick(speed);
  if (simulation == Simulation::World) {
    const Affine& world = Object().World();
    particle.position = world.Point(offset);
    // Just the object's rotation is applied to the velocity; its scale moves the starting point
    // but not the speed.
    particle.velocity = DirectionOf(AngleOf(direction) + Object().Rotation()) * Length(particle.velocity);
  }
  particle.age = 0;
  particle.life = Pick(lifetime);
  particle.size = Pick(size);
  particle.rotation = Pick(rotation);
  particle.color = Lerp(color.min, color.max, Random::Value());
  particle.sprite = Random::Range(0, static_cast<int>(sprites.size()));
}

void ParticleSystem::OnAnimate() {
  const float seconds = realTime ? Time::RealDelta() : Time::Delta();
  // Down in the world, whichever way the emitter of local particles has turned.
  const Vec2 pull =
      simulation == Simulation::World ? Vec2(0, -gravity) : DirectionOf(-90 - Object().Rotation()) * gravity;
  for (std::size_t i = 0; i < particles.size();) {
    Particle& particle = particles[i];
    particle.age += seconds;
    if (particle.age >= particle.life) {
      // Fills the gap with the last particle and leaves the index alone, so that the moved one is
      // still aged and moved this frame. The order of particles is not kept.
      particle = particles.back();
      particles.pop_back();
      continue;
    }
    particle.velocity += pull * seconds;
    particle.position += particle.velocity * seconds;
    ++i;
  }
  if (emitting) {
    float left = seconds;
    while (emitting) {
      // Splits a frame that crosses the end of the duration. With a duration of 1, 0.9 elapsed and
      // a frame of 0.25, the first step is 0.1 and the next pass of a loop gets the remaining
      // 0.15.
      const float step = std::min(left, duration - elapsed);
      elapsed += step;
      left -= step;
      // The fraction carries over to later steps: a rate of 10 over 0.25 seconds owes 2.5, which
      // emits two and keeps 0.5.
      for (owed += rate * step; owed >= 1; owed -= 1) EmitOne();
      for (; nextBurst < bursts.size() && bursts[nextBurst].time <= elapsed; ++nextBurst) {
        for (int i = 0; i < bursts[nextBurst].count; ++i) EmitOne();
      }
      if (elapsed < duration) break;
      if (!loop) {
        emitting = false;
      } else {
        elapsed = 0;
        nextBurst = 0;
        // The frame ended exactly with the pass, so a burst at time 0 waits for the next frame.
        if (left <= 0) break;
      }
    }
  }
  if (!emitting && particles.empty()) Finish();
}

void ParticleSystem::OnDraw() {
  const std::optional<Affine> planeToCanvas = placement.PlaneToCanvas();
  // Without a camera there is no way from the world to the canvas, and nothing is drawn.
  if (planeToCanvas) Draw(placement.Key(Object()), *planeToCanvas, kWhite);
}

void ParticleSystem::Draw(const DrawKey& key, const Affine& planeToCanvas, Color tint) const {
  // Local particles also go through the object's transform, so they follow it as it moves; world
  // ones stay where they are.
  const Affine toCanvas = simulation == Simulation::Local ? planeToCanvas * Object().World() : planeToCanvas;
  for (const Particle& particle : particles) {
    const Sprite& sprite = *sprites[particle.sprite];
    const float share = particle.age / particle.life;
    const float width = particle.size * sizeOverLife.Evaluate(share);
    if (width <= 0 || sprite.size.x <= 0) continue;
    const Color shade = tint * (colorOverLife.IsEmpty() ? particle.color : particle.color * colorOverLife.At(share));
    // Size is the drawn width, and the height keeps the sprite's proportions: a width of 1 for a
    // sprite 4 wide scales both axes by 0.25.
    const Affine place = Affine::Of(particle.position, particle.rotation, Vec2(width / sprite.size.x));
    DrawList::Current().AddSprite(key, sprite, toCanvas * place * DrawPlacement::kArtDown, shade);
  }
}

}  // namespace orvell
