/*
 * Calls the listeners of a named event while its payload sits in the engine's bus, where `Int`,
 * `Float` and `Point` read it without an argument being passed.
 */
#include "engine/scene/events.h"

#include <map>
#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/engine_local.h"

namespace orvell::Events {
namespace {

struct Bus {
  std::map<std::string, CallbackList<>, std::less<>> listeners;
  Payload payload;
};

CallbackList<>& ListenersOf(std::string_view event) {
  auto& listeners = EngineLocal<Bus>().listeners;
  const auto found = listeners.find(event);
  // The search takes the view as it is; a string is built only for a name met for the first time.
  return found != listeners.end() ? found->second : listeners[std::string(event)];
}

template <class T>
T PayloadAs() {
  // Kinds are not converted: an int payload of 3 reads as 0 through `Float`.
  const T* value = std::get_if<T>(&EngineLocal<Bus>().payload);
  return value != nullptr ? *value : T(0);
}

}  // namespace

void Listen(std::string_view event, const Tracked& owner, Action handler) {
  ListenersOf(event).Add(owner, std::move(handler));
}

void StopListening(std::string_view event, const Tracked& owner) { ListenersOf(event).Remove(owner); }

void Emit(std::string_view event, Payload payload) {
  // A handler may emit in turn. The outer payload is put back afterwards, so the handlers still to
  // run for the outer event read their own values.
  const Payload outer = std::exchange(EngineLocal<Bus>().payload, payload);
  ListenersOf(event)();
  EngineLocal<Bus>().payload = outer;
}

int Int() { return PayloadAs<int>(); }
float Float() { return PayloadAs<float>(); }
Vec2 Point() { return PayloadAs<Vec2>(); }

int ListenerCount() {
  int count = 0;
  for (const auto& [event, list] : EngineLocal<Bus>().listeners) count += list.Count();
  return count;
}

}  // namespace orvell::Events
