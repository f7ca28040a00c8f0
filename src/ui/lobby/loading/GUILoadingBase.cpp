/*
 * Takes the page from fade-in to closing. onShow passes the stored callback to PreLoad, and
 * m_FuncCallBack holds it until PreClose puts the end callback in its place.
 */
#include "ui/lobby/loading/GUILoadingBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/GLog.h"
#include "engine/widgets/Widget.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/UILoadingVFXMgr.h"

void GUILoadingBase::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  // The exchange empties m_NextStart, so a later show without a new callback does not run the old
  // one again.
  PreLoad(std::exchange(m_NextStart, nullptr));
}

void GUILoadingBase::PreLoad(std::function<void()> onStartFinished) {
  m_FuncCallBack = std::move(onStartFinished);
  if (UseVFX()) return;
  // A copy is called, so the callback may replace m_FuncCallBack, for instance through PreClose,
  // while it is running.
  if (auto cb = m_FuncCallBack) cb();
}

bool GUILoadingBase::UseVFX() {
  // The fade works on the whole window if the page has an owner, otherwise on the page's own
  // object.
  GUIWndBase* shell = owner();
  m_UILoadingVFX = UILoadingVFXMgr::CreateVFX(VFX_TYPE::FADE, shell ? shell->gameObject() : gameObject(),
                                              m_fBeginDuration, m_fEndDuration);
  if (!m_UILoadingVFX) {
    GLog::LogWarning("{0} - Configuration : m_UILoadingVFXMgr 할당 실패", PageName());
    return false;
  }
  // The effect may finish after the page is gone; the Ref then gives null and the callback is
  // skipped.
  engine::Ref<GUILoadingBase> self(this);
  m_UILoadingVFX->BeginVFX([self] {
    GUILoadingBase* page = self.Get();
    if (!page) return;
    if (page->m_UILoadingVFX) page->m_UILoadingVFX->ReleaseCallBackFunc();
    if (auto cb = page->m_FuncCallBack) cb();
  });
  return true;
}

void GUILoadingBase::SetBarWidth(float width) {
  m_BarWidth = width;
  if (engine::Widget* bar = m_ProgressBar.Get()) bar->SetWidth(static_cast<int>(std::lround(width)));
  if (engine::GameObject* light = m_Light.Get()) light->transform()->SetLocalPosition(engine::Vector3(width, 0, 0));
}

void GUILoadingBase::UpdateProgressBar(float val) {
  // Clamped at both ends: with 774 as maximum, 0.5 gives 387, 1.2 gives 774 and -1 gives 0.
  SetBarWidth(std::min(m_ProgressMaxSize, m_ProgressMaxSize * std::max(val, 0.0f)));
}

void GUILoadingBase::PreClose(std::function<void()> onEndFinished) {
  if (!m_UILoadingVFX) {
    if (onEndFinished) onEndFinished();
    Close();
    return;
  }
  m_FuncCallBack = std::move(onEndFinished);
  engine::Ref<GUILoadingBase> self(this);
  m_UILoadingVFX->EndVFX([self] {
    GUILoadingBase* page = self.Get();
    if (!page) return;
    if (page->m_UILoadingVFX) page->m_UILoadingVFX->ReleaseCallBackFunc();
    if (auto cb = page->m_FuncCallBack) cb();
    page->Close();
  });
}

void GUILoadingBase::Close() {
  SetBarWidth(0);
  if (GUIMgr::IsSafe())
    if (GUIWndBase* shell = owner()) GUIMgr::Get()->CloseUI(shell, false);
}

void GUILoadingBase::Init() {
  SetBarWidth(0);
  if (!m_ProgressBar.Get()) GLog::LogWarning("{0} - m_ProgressBar is null", PageName());
}
