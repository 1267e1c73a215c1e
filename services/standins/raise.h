#pragma once

namespace orvell {

/// Calls a service's event handler, if one is set. A copy is called, so that the handler may replace itself.
template <class Handler, class... Args>
void Raise(const Handler& handler, const Args&... args) {
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): the copy is the point, as above.
  if (const Handler copy = handler) copy(args...);
}

}  // namespace orvell
