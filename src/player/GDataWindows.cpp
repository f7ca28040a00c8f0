/*
 * Keeps the bound window implementation and hands out a do-nothing default while none is bound.
 */
#include "player/GDataWindows.h"

namespace {

// Built on first call, so even static initialisers can use it.
std::shared_ptr<GDataWindows>& Bound() {
  static std::shared_ptr<GDataWindows> bound;
  return bound;
}

}  // namespace

GDataWindows& GDataWindows::Get() {
  static GDataWindows none;
  GDataWindows* bound = Bound().get();
  return bound ? *bound : none;
}

void GDataWindows::Bind(std::shared_ptr<GDataWindows> implementation) { Bound() = std::move(implementation); }

void GDataWindows::Unbind() { Bound().reset(); }
