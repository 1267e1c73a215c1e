#pragma once

#include <memory>

namespace orvell {
namespace detail {

template <class T>
inline T* engineLocal = nullptr;

void KeepUntilEngineEnds(void (*release)());

/// Newest first.
void ReleaseEngineLocals();

}  // namespace detail

/// The running engine's one `T`: made at first use and gone with the engine. State that would otherwise be static
/// lives here, so that a second game in the same process starts afresh.
template <class T>
T& EngineLocal() {
  if (detail::engineLocal<T> == nullptr) [[unlikely]] {
    detail::engineLocal<T> = std::make_unique<T>().release();
    detail::KeepUntilEngineEnds([] {
      std::default_delete<T>()(detail::engineLocal<T>);
      detail::engineLocal<T> = nullptr;
    });
  }
  return *detail::engineLocal<T>;
}

}  // namespace orvell
