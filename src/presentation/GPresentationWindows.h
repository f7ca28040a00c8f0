#pragma once
// GPresentationWindows: what the presentation (the cameras, the effects, the
// developer tools) asks of the interface, one operation per request, with
// plain values for parameters; it never names a window's class. The interface
// layer implements it (GUIPresentationWindows) and binds it at start-up
// (RegisterWidgetHooks). Its own bodies are the neutral default: they do
// nothing and its questions answer "none".

#include "core/GBoundInterface.h"
#include "engine/Math.h"

class GPresentationWindows : public GBoundInterface<GPresentationWindows> {
 public:
  virtual ~GPresentationWindows() = default;

  // --- the interface camera
  // The interface's world point under a screen point (its z kept as the
  // depth); zero without a window manager.
  virtual engine::Vector3 InterfacePointOfScreen(const engine::Vector3& /*screen*/) { return engine::Vector3::zero(); }

  // --- developer tools
  // The field tester's window with its joystick (built with the developer
  // tools only; nothing without them).
  virtual void ShowFieldTester() {}
};
