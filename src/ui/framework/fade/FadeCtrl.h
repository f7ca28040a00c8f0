#pragma once
// The fade effect of the loading pages: fades the alpha of one object in (0 to
// 1 over the begin duration) or out (1 to 0 over the end duration) with the
// toolkit's alpha tween, and reports the end to the delegate given. Without an
// object nothing fades and the delegate is never called.

#include "engine/widgets/TweenAlpha.h"
#include "ui/framework/UILoadingVFXBase.h"

class FadeCtrl : public UILoadingVFXBase {
 public:
  FadeCtrl(engine::GameObject* obj, float fBeginDuration, float fEndDuration);

  void BeginVFX(engine::Action _onStartFinished) override { Begin(std::move(_onStartFinished), false); }
  void EndVFX(engine::Action _onEndFinished) override { Begin(std::move(_onEndFinished), true); }
  void ReleaseCallBackFunc() override;
  void Begin(engine::Action _onFinished, bool _bEnd);

  engine::Action m_Function;           // the last completion callback added
  engine::Ref<engine::TweenAlpha> comp;  // the tween last started on m_Obj
};
