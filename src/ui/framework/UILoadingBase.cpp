/*
 * Runs a loading page's appearance and disappearance around one stored callback. PreLoad and
 * PreClose store it, the effect reports its end to OnBeginFinished or OnEndFinished, and these
 * call it. Without an effect the callback runs at once.
 */
#include "ui/framework/UILoadingBase.h"

#include "core/GLog.h"
#include "ui/framework/fade/FadeCtrl.h"
#include "ui/framework/UILoadingVFXMgr.h"

std::unique_ptr<UILoadingVFXBase> UILoadingVFXMgr::CreateVFX(VFX_TYPE eVFXType, engine::GameObject* obj,
                                                             float fBeginDuration, float fEndDuration) {
  if (!obj) {
    GLog::LogWarning("UILoadingMgr - CreateVFX : GameObject가 NULL입니다.");
    return nullptr;
  }
  if (eVFXType == VFX_TYPE::FADE) return std::make_unique<FadeCtrl>(obj, fBeginDuration, fEndDuration);
  return nullptr;
}

void UILoadingBase::PreLoad(engine::Action onStartFinished) {
  // Stored before UseVFX, because the effect started there reports back through this slot.
  m_FuncCallBack = std::move(onStartFinished);
  // A page with an effect starts its begin effect in UseVFX.
  if (!UseVFX() && m_FuncCallBack) m_FuncCallBack();
}

void UILoadingBase::PreClose(engine::Action onEndFinished) {
  if (!m_UILoadingVFX) {
    if (onEndFinished) onEndFinished();
    return;
  }
  m_FuncCallBack = std::move(onEndFinished);
  m_UILoadingVFX->EndVFX(engine::Action::Bind(this, &UILoadingBase::OnEndFinished));
}

void UILoadingBase::OnBeginFinished() {
  // Released before the callback runs: a callback that calls PreClose hands the effect a new
  // delegate, which a later release would drop.
  if (m_UILoadingVFX) m_UILoadingVFX->ReleaseCallBackFunc();
  if (m_FuncCallBack) m_FuncCallBack();
}

void UILoadingBase::OnEndFinished() {
  if (m_UILoadingVFX) m_UILoadingVFX->ReleaseCallBackFunc();
  if (m_FuncCallBack) m_FuncCallBack();
}

bool UILoadingPageNone::UseVFX() {
  m_UILoadingVFX = UILoadingVFXMgr::CreateVFX(VFX_TYPE::FADE, gameObject(), 0.8f, 0.8f);
  if (!m_UILoadingVFX) {
    GLog::LogWarning("UILoadingPageNone - Configuration : m_UILoadingVFXMgr 할당 실패");
    return false;
  }
  m_UILoadingVFX->BeginVFX([this] { OnBeginFinished(); });
  return true;
}
