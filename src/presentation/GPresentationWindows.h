#pragma once
// GPresentationWindows: what the presentation (the cameras, the effects, the
// developer tools) asks of the interface, one operation per request, with
// plain values for parameters; it never names a window's class. The interface
// layer implements it (GUIPresentationWindows) and binds it at start-up
// (RegisterWidgetHooks). Its own bodies are the neutral default: they do
// nothing and its questions answer "none".

#include <boost/describe/class.hpp>

#include <string>

#include "core/GBoundInterface.h"
#include "engine/Math.h"
#include "presentation/effects/Type_FontAnimation.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine
class GObject;

// A floating text over a unit: its kind, the unit it is over (its side picks
// the look), the object it stands over (its position when shown; null: none)
// and the value it shows.
struct FloatingTextArgs {
  Type_FontAnimation type = Type_FontAnimation::Max;
  GObject* unit = nullptr;
  engine::GameObject* socket = nullptr;
  std::string value;
};
BOOST_DESCRIBE_STRUCT(FloatingTextArgs, (), (type, unit, socket, value))

class GPresentationWindows : public GBoundInterface<GPresentationWindows> {
 public:
  virtual ~GPresentationWindows() = default;

  // --- the interface camera
  // The interface's world point under a screen point (its z kept as the
  // depth); zero without a window manager.
  virtual engine::Vector3 InterfacePointOfScreen(const engine::Vector3& /*screen*/) { return engine::Vector3::zero(); }

  // --- the floating combat texts
  // The floating-text window, made ahead of its use (hidden) or shown at a
  // game mode's start; its handle, or null without a window manager.
  virtual engine::Component* LoadFloatingTexts() { return nullptr; }
  virtual engine::Component* ShowFloatingTexts() { return nullptr; }
  // A text of the kind in the window of that handle; its object, or null.
  virtual engine::GameObject* ShowFloatingText(engine::Component& /*window*/, const FloatingTextArgs& /*text*/) {
    return nullptr;
  }
  // A text closes before its time, as its own animation's end closes it: the
  // floating-text manager forgets it and its object goes back to the pool.
  virtual void CloseFloatingText(engine::GameObject& /*text*/) {}

  // --- developer tools
  // The field tester's window with its joystick (built with the developer
  // tools only; nothing without them).
  virtual void ShowFieldTester() {}
};
