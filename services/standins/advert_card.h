#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace orvell {

namespace ui {
class Text;
}

/// A full-screen advert of the local services: a placeholder card that counts down and can be closed at any time.
/// It counts in real time, since the game stands still while it is up.
class AdvertCard : public Component {
 public:
  static constexpr double kSeconds = 3;

  /// Puts a card on top of everything, kept across scenes.
  static AdvertCard& Show(const std::string& title, const std::string& note);
  /// The card on screen, if any.
  static AdvertCard* Current();

  void OnCreate() override;
  void OnFrame() override;

  /// Takes it off the screen and tells `onClose` whether the countdown had ended.
  void Close();
  bool IsFinished() const { return finished; }
  /// Whole seconds left, rounded up.
  int SecondsLeft() const;

  std::function<void()> onFinished;
  std::function<void(bool finished)> onClose;

 private:
  void Build(const std::string& title, const std::string& note);

  double shownAt = 0;
  bool finished = false;
  bool closed = false;
  ui::Text* countdown = nullptr;
};

/// The local services' placeholder banner in the bottom 68 units of the canvas.
class AdvertBanner : public Component {
 public:
  static constexpr float kHeight = 68;

  static AdvertBanner& Show();
  static void Hide();
  static AdvertBanner* Current();
};

}  // namespace orvell
