#pragma once
// Fades one scene object's alpha in (0 to 1 over the begin duration) or out (1
// to 0 over the end duration) with the toolkit's alpha tween and reports the
// end to the callback given; the page flipper's fader. Without an object
// nothing fades and the callback is never called.

#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/widgets/TweenAlpha.h"

namespace engine {
class GameObject;
}

class GUIFadeGo {
 public:
  GUIFadeGo() = default;
  GUIFadeGo(engine::GameObject* obj, float fBeginDuration, float fEndDuration);

  void FadeIn(engine::Action callBack) { Begin(std::move(callBack), false); }
  void FadeOut(engine::Action callBack) { Begin(std::move(callBack), true); }
  void Begin(engine::Action callBack, bool _bEnd);
  // Removes the callback remembered last from the tween's completion callbacks.
  void ReleaseCallBack();

  // The fade both faders share: the tween on `obj` (added when missing)
  // restarted from the begin or end value; `callBack`, when given, joins its
  // completion callbacks. Null (with the warning) without an object.
  static engine::TweenAlpha* StartFade(engine::GameObject* obj, float duration, bool _bEnd,
                                       const engine::Action& callBack);

  engine::Ref<engine::GameObject> m_Obj;
  engine::Action m_CallBack;
  engine::Ref<engine::TweenAlpha> comp;
  float m_fBeginDuration = 0;
  float m_fEndDuration = 0;
};
