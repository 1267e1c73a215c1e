#include "services/standins/advert_card.h"

#include <cmath>

#include "engine/application.h"
#include "engine/content/content.h"
#include "engine/core/engine_local.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace orvell {
namespace {

constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
  return {static_cast<float>(rgb >> 16) / 255, static_cast<float>((rgb >> 8) & 0xffU) / 255,
          static_cast<float>(rgb & 0xffU) / 255, alpha};
}

constexpr Color kInk = Hex(0x221b33);
constexpr Color kPanel = Hex(0x453c6b);
constexpr Color kPanelShade = Hex(0x322b50);
constexpr Color kGold = Hex(0xffc53d);
constexpr Color kGoldShade = Hex(0xd9821b);
constexpr Color kBannerText = Hex(0x8a82ad);
/// Above every screen of the game.
constexpr int kOnTop = 30000;

struct Shown {
  Handle<AdvertCard> card;
  Handle<AdvertBanner> banner;
};

Shown& Showing() { return EngineLocal<Shown>(); }

ui::RectTransform& Place(SceneObject& object, Vec2 size, Vec2 position, Vec2 anchor = Vec2(0.5F)) {
  auto& rect = object.Add<ui::RectTransform>();
  rect.SetAnchors(anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

ui::Image& Box(SceneObject& parent, const char* name, Vec2 size, Vec2 position, Color color) {
  SceneObject& object = CreateObject(name, &parent);
  Place(object, size, position);
  auto& image = object.Add<ui::Image>();
  image.color = color;
  return image;
}

/// A sliced picture of the interface's kit; null where the build drew no art.
const Sprite* KitSprite(std::string_view name) { return Application::GetContent().Library<SpriteLibrary>().Find(name); }

/// A block in the game's flat look: the kit's sliced picture, or else plain colours with ink around them and a
/// darker band at the foot.
SceneObject& Block(SceneObject& parent, const char* name, Vec2 size, Vec2 position, Color face, Color shade,
                   std::string_view art) {
  if (const Sprite* sprite = KitSprite(art)) {
    ui::Image& image = Box(parent, name, size, position, Color{});
    image.sprite = sprite;
    image.type = ui::Image::Type::Sliced;
    return image.Object();
  }
  Box(parent, "Outline", size + Vec2(8), position, kInk).raycastTarget = false;
  SceneObject& block = Box(parent, name, size, position, shade).Object();
  Box(block, "Face", size - Vec2(0, 8), {0, 4}, face).raycastTarget = false;
  return block;
}

ui::Text& Label(SceneObject& parent, const std::string& text, Vec2 size, Vec2 position, float fontSize,
                Color color = {}) {
  SceneObject& object = CreateObject("Label", &parent);
  Place(object, size, position);
  auto& label = object.Add<ui::Text>();
  label.SetText(text);
  label.fontSize = fontSize;
  label.font = "Black";
  label.color = color;
  return label;
}

/// A root canvas over the whole screen, on top of the game's, which loading another scene leaves alone.
SceneObject& Overlay(const char* name) {
  SceneObject& object = CreateObject(name);
  auto& rect = object.Add<ui::RectTransform>();
  rect.SetAnchors(Vec2(0), Vec2(1));
  rect.SetSizeDelta(Vec2(0));
  auto& canvas = object.Add<ui::Canvas>();
  canvas.sortingLayer = SortingLayer::Named("UI");
  canvas.sortingOrder = kOnTop;
  Scene::Current().KeepAcrossScenes(object);
  return object;
}

}  // namespace

AdvertCard& AdvertCard::Show(const std::string& title, const std::string& note) {
  if (AdvertCard* shown = Current()) shown->Close();
  SceneObject& object = Overlay("Advert");
  auto& card = object.Add<AdvertCard>();
  card.Build(title, note);
  Showing().card = &card;
  return card;
}

AdvertCard* AdvertCard::Current() { return Showing().card; }

void AdvertCard::OnCreate() { shownAt = Time::RealNow(); }

int AdvertCard::SecondsLeft() const {
  return static_cast<int>(std::ceil(std::max(0.0, kSeconds - (Time::RealNow() - shownAt)) - 1e-9));
}

void AdvertCard::OnFrame() {
  if (closed) return;
  const int left = SecondsLeft();
  if (countdown != nullptr) countdown->SetText(left > 0 ? std::to_string(left) : "DONE");
  if (left > 0 || finished) return;
  finished = true;
  if (onFinished) onFinished();
}

void AdvertCard::Close() {
  if (closed) return;
  closed = true;
  Destroy(Object());
  if (onClose) onClose(finished);
}

void AdvertCard::Build(const std::string& title, const std::string& note) {
  SceneObject& root = Object();
  // The backdrop takes every tap, so nothing of the game below can be pressed.
  auto& backdrop = root.Add<ui::Image>();
  backdrop.color = kInk.WithAlpha(0.94F);
  SceneObject& panel = Block(root, "Card", {440, 560}, {0, 20}, kPanel, kPanelShade, "ui/kit/panel");
  Label(panel, "ADVERT", {380, 50}, {0, 220}, 40, kGold);
  Label(panel, title, {380, 90}, {0, 130}, 34);
  // Says plainly that no real advert plays in this build, in the quiet tone of the banner.
  Label(panel, "stand-in advert", {380, 40}, {0, 60}, 24, kBannerText);
  Label(panel, note, {380, 90}, {0, -10}, 22);
  SceneObject& ring = Block(panel, "Countdown", {110, 110}, {0, -130}, kPanelShade, kInk, "ui/kit/panel_dark");
  countdown = &Label(ring, std::to_string(static_cast<int>(kSeconds)), {100, 80}, {0, 4}, 48, kGold);

  SceneObject& close = Block(root, "AdvertClose", {170, 80}, {150, 380}, kGold, kGoldShade, "ui/kit/button_gold");
  Label(close, "CLOSE", {150, 60}, {0, 4}, 32);
  close.Add<ui::Button>().onClick.Add(*this, [this] { Close(); });
}

AdvertBanner& AdvertBanner::Show() {
  if (AdvertBanner* shown = Current()) return *shown;
  SceneObject& object = Overlay("AdvertBanner");
  auto& banner = object.Add<AdvertBanner>();
  SceneObject& strip = CreateObject("Strip", &object);
  Place(strip, {0, kHeight}, {0, 0}, {0.5F, 0});
  auto& rect = *strip.Get<ui::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 0});
  rect.SetSizeDelta({0, kHeight});
  // A quiet ink strip that says what it stands for, as a real banner's slot would sit under the game.
  strip.Add<ui::Image>().color = kInk;
  ui::Text& label = Label(strip, "advert banner", {500, 30}, {0, 0}, 18, kBannerText);
  label.font = "Bold";
  label.outline = 0;
  Showing().banner = &banner;
  return banner;
}

void AdvertBanner::Hide() {
  if (AdvertBanner* shown = Current()) Destroy(shown->Object());
}

AdvertBanner* AdvertBanner::Current() { return Showing().banner; }

}  // namespace orvell
