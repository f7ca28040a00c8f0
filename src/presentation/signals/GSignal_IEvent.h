#pragma once
// What receives the events of animation signals (characters implement it; the
// world object's own OnSignalEvent has the same form).

#include "presentation/signals/eEventType.h"

class GSEvent_Base;

class GSignal_IEvent {
 public:
  virtual ~GSignal_IEvent() = default;
  virtual void OnSignalEvent(eEventType type, const GSEvent_Base* data) = 0;
};
