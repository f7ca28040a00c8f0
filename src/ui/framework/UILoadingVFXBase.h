#pragma once
// A loading page's appearance effect: it animates `m_Obj` in over the begin
// duration and out over the end duration and calls the given delegate when
// each ends. The base does nothing.

#include "engine/Delegate.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class UILoadingVFXBase {
 public:
  virtual ~UILoadingVFXBase() = default;
  virtual void BeginVFX(engine::Action /*onStartFinished*/) {}
  virtual void EndVFX(engine::Action /*onEndFinished*/) {}
  // Forgets the delegate given last.
  virtual void ReleaseCallBackFunc() {}

  engine::Ref<engine::GameObject> m_Obj;
  float m_fBeginDuration = 0;
  float m_fEndDuration = 0;
};
