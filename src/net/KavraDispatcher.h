#pragma once
// The persistent scene component that drains the Dispatcher once per frame, in
// its Update. Created once by Init (a second Init does nothing) on a scene object
// named "KavraDispatcher" that survives scene loads; it lives until its engine
// ends.

#include <mutex>

#include "engine/Component.h"
#include "engine/Object.h"

class IKavraClientListener;

class KavraDispatcher : public engine::Behaviour {
 public:
  // The listener is not used; it names who asked for the drain.
  static void Init(IKavraClientListener* client);
  // The component, or null before Init (or once its engine has ended).
  static KavraDispatcher* Singleton() { return singleton.Get(); }

  void Update() override;

 private:
  static inline engine::Ref<KavraDispatcher> singleton;
  static inline std::mutex singletonLock;
};
