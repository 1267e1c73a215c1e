#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/handle.h"

namespace orvell {

/// Handlers, at most one for each owner, called in the order added. A handler ends with its owner. The list may be
/// changed by the handlers that it is running: one removed is not called, one added waits for the next call.
template <class... Args>
class CallbackList {
 public:
  /// Replaces the owner's earlier handler, and goes to the end of the list.
  void Add(const Tracked& owner, Callback<void(Args...)> handler) {
    Remove(owner);
    entries.push_back({owner.GetTicket(), std::move(handler)});
  }

  void Remove(const Tracked& owner) {
    for (Entry& entry : entries) {
      if (entry.owner == owner.GetTicket()) entry.owner = {};
    }
    Tidy();
  }

  void Clear() {
    for (Entry& entry : entries) entry.owner = {};
    Tidy();
  }

  int Count() const {
    return static_cast<int>(std::ranges::count_if(entries, [](const Entry& entry) { return entry.owner.IsValid(); }));
  }

  void operator()(Args... args) {
    ++depth;
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
      if (!entries[i].owner.IsValid()) continue;
      const auto handler = entries[i].handler;  // The call may move the entries.
      handler(args...);
    }
    --depth;
  }

 private:
  struct Entry {
    Ticket owner;
    Callback<void(Args...)> handler;
  };

  void Tidy() {
    if (depth == 0) std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsValid(); });
  }

  std::vector<Entry> entries;
  int depth = 0;
};

}  // namespace orvell
