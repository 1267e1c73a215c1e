#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "engine/content/fields.h"
#include "engine/render/sprite.h"
#include "engine/ui/rect_transform.h"

namespace orvell::ui {
namespace {

const Registered<Image> kImage;

/// The texture point of a point of `rect`, art running v down.
Vec2 UvAt(const Bounds& rect, const Bounds& uv, Vec2 point) {
  const Vec2 share = (point - rect.min) / glm::max(rect.Size(), Vec2(1e-6F));
  return {Lerp(uv.min.x, uv.max.x, share.x), Lerp(uv.max.y, uv.min.y, share.y)};
}

/// The part of `rect` between the shares `low` and `high` of it, with the same part of the texture.
void AddPart(const Painter& painter, TextureId texture, const Bounds& rect, const Bounds& uv, Vec2 low, Vec2 high,
             Color color) {
  const Vec2 from = rect.min + rect.Size() * low;
  const Vec2 to = rect.min + rect.Size() * high;
  const std::array<Vec2, 4> corners{Vec2(from.x, to.y), to, Vec2(to.x, from.y), from};
  std::array<Vec2, 4> points{};
  std::array<Vec2, 4> uvs{};
  for (int i = 0; i < 4; ++i) {
    points[i] = painter.toCanvas.Point(corners[i]);
    uvs[i] = UvAt(rect, uv, corners[i]);
  }
  DrawList::Current().AddMappedQuad(painter.key, texture, points, uvs, color);
}

/// Where a ray from the middle at `degrees` clockwise from straight up leaves the square from -1 to 1.
Vec2 OnSquare(float degrees) {
  const Vec2 direction{std::sin(degrees * kRadiansPerDegree), std::cos(degrees * kRadiansPerDegree)};
  return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::Describe(Fields& fields) {
  fields("sprite", sprite).Optional();
  fields("color", color);
  fields("type", type);
  fields("fill", fill);
  fields("fillAmount", fillAmount).That(fillAmount >= 0 && fillAmount <= 1, "must be from 0 to 1");
  fields("preserveAspect", preserveAspect);
  fields("raycastTarget", raycastTarget);
}

void Image::Draw(const Painter& painter) {
  const Color tinted = color * painter.tint;
  if (tinted.a <= 0) return;
  const auto* transform = Object().Get<RectTransform>();
  Bounds rect = transform != nullptr ? transform->LocalRect() : Bounds{};
  if (transform == nullptr && sprite != nullptr) rect = {-sprite->size * 0.5F, sprite->size * 0.5F};
  rect.max.y = std::max(rect.min.y, rect.max.y - painter.sink);
  const Sprite* drawn = sprite != nullptr ? &Drawn(painter, rect) : nullptr;
  const TextureId texture = drawn != nullptr ? drawn->texture : 0;
  const Bounds uv = drawn != nullptr ? drawn->uv : Bounds{{0, 0}, {1, 1}};
  const float amount = std::clamp(fillAmount, 0.0F, 1.0F);

  if (type == Type::Sliced && sprite != nullptr && sprite->IsSliced()) {
    // The draw list slices in a space whose y runs down.
    const Affine flip{{1, 0}, {0, -1}, {0, 0}};
    DrawList::Current().AddSliced(painter.key, *sprite, {{rect.min.x, -rect.max.y}, {rect.max.x, -rect.min.y}},
                                  painter.toCanvas * flip, tinted);
  } else if (type == Type::Filled && fill == Fill::Radial) {
    DrawRadial(painter, rect, texture, uv, tinted);
  } else if (type == Type::Filled) {
    if (amount <= 0) return;
    const Vec2 high = fill == Fill::Horizontal ? Vec2(amount, 1) : Vec2(1, amount);
    AddPart(painter, texture, rect, uv, Vec2(0), high, tinted);
  } else {
    if (preserveAspect && sprite != nullptr && sprite->size.x > 0 && sprite->size.y > 0) {
      const Vec2 size = rect.Size();
      const float fit = std::min(size.x / sprite->size.x, size.y / sprite->size.y);
      const Vec2 half = sprite->size * fit * 0.5F;
      rect = {rect.Centre() - half, rect.Centre() + half};
    }
    AddPart(painter, texture, rect, uv, Vec2(0), Vec2(1), tinted);
  }
}

const Sprite& Image::Drawn(const Painter& painter, const Bounds& rect) const {
  const Vec2 stretch = rect.Size() / glm::max(sprite->size, Vec2(1e-6F));
  // A kept proportion shows the sprite at the smaller stretch.
  const float artUnit =
      preserveAspect && type == Type::Simple ? std::min(stretch.x, stretch.y) : std::max(stretch.x, stretch.y);
  const float canvasUnit = std::max(Length(painter.toCanvas.x), Length(painter.toCanvas.y));
  return sprite->DrawnAt(artUnit * canvasUnit * DrawList::Current().PixelsPerCanvasUnit());
}

void Image::DrawRadial(const Painter& painter, const Bounds& rect, TextureId texture, const Bounds& uv,
                       Color tinted) const {
  // Eight slices of 45 degrees, each between a corner and the middle of a side, so that each lies on one side.
  const float end = std::clamp(fillAmount, 0.0F, 1.0F) * 360;
  const auto at = [&rect](Vec2 square) { return rect.Centre() + square * rect.Size() * 0.5F; };
  for (float from = 0; from < end; from += 45) {
    const std::array<Vec2, 3> corners{rect.Centre(), at(OnSquare(from)), at(OnSquare(std::min(from + 45, end)))};
    std::array<Vec2, 4> points{};
    std::array<Vec2, 4> uvs{};
    for (int i = 0; i < 4; ++i) {
      points[i] = painter.toCanvas.Point(corners[std::min(i, 2)]);
      uvs[i] = UvAt(rect, uv, corners[std::min(i, 2)]);
    }
    DrawList::Current().AddMappedQuad(painter.key, texture, points, uvs, tinted);
  }
}

}  // namespace orvell::ui
