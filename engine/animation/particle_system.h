#pragma once

#include <vector>

#include "engine/animation/draw_placement.h"
#include "engine/animation/keyframes.h"
#include "engine/core/callback_list.h"
#include "engine/core/curve.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace orvell {

/// A value drawn evenly between two ends; content writes `[min, max]`, or one number for both.
struct FloatRange {
  float min = 0;
  float max = 0;
};
void ReadValue(const FieldSource& source, FloatRange& range);

/// A colour drawn between two; content writes `[rrggbb, rrggbb]`, or one colour.
struct ColorRange {
  Color min;
  Color max;
};
void ReadValue(const FieldSource& source, ColorRange& range);

/// So many particles at once, that many seconds into each cycle.
struct ParticleBurst {
  float time = 0;
  int count = 1;

  void Describe(Fields& fields);
};

/// Sprites that fly out, age and die. Sizes and speeds are world units (canvas units on the canvas), angles degrees.
/// The cone opens around the object's up direction; a circle throws its particles outward. It keeps its particles
/// in memory that it takes once, so playing it again allocates nothing.
///
///     ParticleSystem:
///       sprites: [fx/spark]
///       duration: 0.3
///       bursts: [{count: 12}]
///       lifetime: [0.3, 0.6]
///       speed: [2, 4]
///       size: [0.15, 0.3]
///       gravity: 4
///       sizeOverLife: [[0, 1], [1, 0]]
///       colorOverLife: [[0, ffffff], [1, ffffff00]]
///       shape: Cone
///       angle: 40
///       sortingLayer: Fx
class ParticleSystem : public Component {
 public:
  enum class Shape { Point, Circle, Cone };
  enum class Simulation { Local, World };

  void Describe(Fields& fields) override;
  void Check(Checks& checks) const override;
  void OnCreate() override;
  void OnEnable() override;
  /// A pooled effect comes back without the particles that it had, and without a stop notice for them.
  void OnDisable() override;
  void OnAnimate() override;
  void OnDraw() override;
  /// Adds its particles to the draw list, for whatever draws it in its own way, as a canvas does its elements:
  /// `planeToCanvas` maps the plane that the object lives in (y up) onto the canvas.
  void Draw(const DrawKey& key, const Affine& planeToCanvas, Color tint) const;

  /// Starts emitting from the beginning of a cycle; the particles that still fly keep flying.
  void Play();
  /// Stops emitting. The system stops when its last particle dies, or at once when they are cleared.
  void Stop(bool clear = false);
  /// Emitting, or with particles still alive.
  bool IsPlaying() const { return playing; }
  bool IsEmitting() const { return emitting; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }
  /// That many more at once, whether it plays or not.
  void Emit(int count);
  /// One more at that point of the world, turned that many degrees, whether it plays or not.
  void EmitAt(Vec2 point, float degrees);

  /// Once each time it stops: when its last particle has died after emitting ended, or when it was cleared.
  CallbackList<> onStopped;

  std::vector<const Sprite*> sprites;  ///< Each particle takes one at random.
  float duration = 1;                  ///< Seconds of one cycle.
  bool loop = false;
  float rate = 10;  ///< Particles a second while emitting.
  std::vector<ParticleBurst> bursts;
  FloatRange lifetime{1, 1};
  FloatRange speed{1, 1};
  FloatRange size{0.2F, 0.2F};  ///< Of a sprite's width; its height keeps the sprite's proportions.
  FloatRange rotation{0, 0};
  ColorRange color;
  float gravity = 0;  ///< Units a second squared, downward.
  Curve sizeOverLife{{{0, 1}, {1, 1}}};
  Keyframes<Color> colorOverLife;  ///< Over the share of a particle's life, from 0 to 1; multiplies its colour.
  Shape shape = Shape::Point;
  float radius = 0;  ///< Of a circle, or of a cone's base.
  float angle = 25;  ///< A cone's spread to each side.
  Simulation simulation = Simulation::Local;
  int maxParticles = 500;
  bool playOnAwake = false;
  bool realTime = false;
  DrawPlacement placement;

 private:
  struct Particle {
    Vec2 position;  ///< In the world, or under the object.
    Vec2 velocity;
    float age;
    float life;
    float size;
    float rotation;
    Color color;
    int sprite;
  };

  void EmitOne();
  void Finish();

  std::vector<Particle> particles;
  float elapsed = 0;  ///< Into the current cycle.
  float owed = 0;     ///< Particles that the rate has earned but not yet emitted.
  std::size_t nextBurst = 0;
  bool playing = false;
  bool emitting = false;
};

}  // namespace orvell
