#pragma once

#include <cstddef>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

namespace orvell {

template <class Signature>
class Callback;

/// A copyable function that keeps a few captures in place, so that arming a timer or a tween does not allocate.
template <class Result, class... Args>
class Callback<Result(Args...)> {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class F>
  requires(!std::is_same_v<F, Callback> && std::is_invocable_r_v<Result, F&, Args...>) Callback(F function) {
    // NOLINTNEXTLINE(misc-redundant-expression): each part is a constant of F, true for some and false for others.
    if constexpr (sizeof(F) <= kRoom && alignof(F) <= alignof(void*) && std::is_trivially_copyable_v<F>) {
      std::memcpy(room, static_cast<const void*>(&function), std::is_empty_v<F> ? 0 : sizeof(F));
    } else {
      spilled = std::make_shared<F>(std::move(function));
    }
    call = [](void* stored, Args... args) -> Result {
      return static_cast<Result>((*static_cast<F*>(stored))(std::forward<Args>(args)...));
    };
  }

  explicit operator bool() const { return call != nullptr; }
  Result operator()(Args... args) const { return call(spilled ? spilled.get() : room, std::forward<Args>(args)...); }

 private:
  static constexpr std::size_t kRoom = 56;

  Result (*call)(void*, Args...) = nullptr;
  std::shared_ptr<void> spilled;
  alignas(void*) mutable std::byte room[kRoom]{};
};

using Action = Callback<void()>;

}  // namespace orvell
