#pragma once

#include <string_view>
#include <variant>

#include "engine/core/callback.h"
#include "engine/core/geometry.h"
#include "engine/core/handle.h"

/// The event bus. Every listener has run by the time `Emit` returns.
namespace orvell::Events {

using Payload = std::variant<std::monostate, int, float, Vec2>;

/// An owner has one handler for an event: listening again replaces it. It ends with the owner.
void Listen(std::string_view event, const Tracked& owner, Action handler);
void StopListening(std::string_view event, const Tracked& owner);
void Emit(std::string_view event, Payload payload = {});

/// The payload of the event that is being handled; zero when it has none of that kind.
int Int();
float Float();
Vec2 Point();

int ListenerCount();

}  // namespace orvell::Events
