/*
 * Turns an operation's name, given in content, into a call on a component of the target object. A
 * fixed table maps names to typed member functions; the content check and the call use the same
 * lookup, so a name that passes the one is found by the other.
 */
#include "devscenes/dev_button.h"

#include <fmt/core.h>

#include <array>
#include <functional>
#include <string_view>

#include "devscenes/demo_ads.h"
#include "devscenes/instatntiate_obj.h"
#include "devscenes/scene_selector.h"
#include "devscenes/test_targeting.h"
#include "devscenes/trenk_enemy.h"
#include "engine/content/checks.h"
#include "engine/content/fields.h"
#include "engine/ui/button.h"

namespace orvell {
namespace {

const Registered<DevButton> kDevButton;

/// One operation that a button may call: on the first behaviour of its kind on the target object.
struct Operation {
  std::string_view name;
  // Tells whether the object had the behaviour, not how the call went.
  std::function<bool(SceneObject&)> run;
};

// `T` is deduced from the member pointer: `&TrenkEnemy::EnemyDie` makes an operation that looks
// for a `TrenkEnemy`.
template <class T>
Operation On(std::string_view name, void (T::*operation)()) {
  return {name, [operation](SceneObject& object) {
            T* behaviour = object.Get<T>();
            if (behaviour != nullptr) (behaviour->*operation)();
            return behaviour != nullptr;
          }};
}

// Built on first use and constant after that, so pointers into it stay valid. The size must grow
// with the list, or it does not compile.
const std::array<Operation, 12>& Operations() {
  static const std::array<Operation, 12> operations{
      On("ShowAdsReward", &DemoAds::ShowAdsReward),
      On("ShowInterstitial", &DemoAds::ShowInterstitial),
      On("ShowBanner", &DemoAds::ShowBanner),
      On("HideBanner", &DemoAds::HideBanner),
      On("ShowRewardedInterstitialAd", &DemoAds::ShowRewardedInterstitialAd),
      On("InitObj", &InstatntiateOBJ::InitObj),
      On("NewTarget", &TestTargeting::NewTarget),
      On("KillEnemy", &TrenkEnemy::KillEnemy),
      On("EnemyDie", &TrenkEnemy::EnemyDie),
      On("LoadScene0", &SceneSelector::LoadScene0),
      On("LoadScene1", &SceneSelector::LoadScene1),
      On("LoadScene2", &SceneSelector::LoadScene2)};
  return operations;
}

// Names must match exactly, case included; null means unknown.
const Operation* Find(std::string_view name) {
  for (const Operation& operation : Operations()) {
    if (operation.name == name) return &operation;
  }
  return nullptr;
}

}  // namespace

void DevButton::Describe(Fields& fields) {
  fields("target", target);
  fields("call", call).NotEmpty();
}

void DevButton::Check(Checks& checks) const {
  checks.That(Find(call) != nullptr, fmt::format("no development behaviour offers '{}'", call));
}

void DevButton::OnCreate() {
  // Without a button on the same object, nothing is connected.
  if (auto* button = Object().Get<ui::Button>()) button->onClick.Add(*this, [this] { Call(); });
}

bool DevButton::Call() const {
  const Operation* operation = Find(call);
  // The order guards the dereferences: an unknown name or an unset target gives false before
  // anything runs.
  return operation != nullptr && target && operation->run(*target);
}

}  // namespace orvell
