/*
 * Keeps the loading page and feeds its bar. Both progress shares live in m_RatioCtrl, which
 * reports changes through OnUpdatePercent. Prepare runs ahead of each use of the shares, so
 * callers need not wait for OnCreateInstance.
 */
#include "ui/lobby/loading/GUILoadingMgr.h"

#include "core/GLog.h"
#include "startup/GMainModeMgr.h"
#include "ui/lobby/loading/IUILoadingPage.h"

void GUILoadingMgr::OnCreateInstance() { Prepare(); }

void GUILoadingMgr::Prepare() {
  // Makes repeated calls harmless: the shares are added once.
  if (m_RatioCtrl) return;
  m_RatioCtrl = std::make_unique<GRatioCtrl>([this](float percent) { OnUpdatePercent(percent); });
  m_RatioCtrl->Init();
  // The two shares add up to 0.8 + 0.2 = 1, a full bar.
  m_RatioCtrl->AddProgress(kBegin, kBeginRatio);
  m_RatioCtrl->AddProgress(kEnd, kEndRatio);
}

IUILoadingPage* GUILoadingMgr::GetLoadingPage() const {
  // The page pointer is raw; for an engine object the Ref shows whether it still exists.
  if (m_PageIsObject && !m_PageObject.Get()) return nullptr;
  return m_LoadingPage;
}

void GUILoadingMgr::LoadingStart(std::function<void()> OnLoadingStartFinish) {
  Prepare();
  const Type_Loading kind = GMainModeMgr::IsSafe() ? GMainModeMgr::Get()->GetLoadingType() : Type_Loading::Tiploading;
  // The callback is passed as a copy because it is needed again below when no page is made.
  IUILoadingPage* page = m_LoadingFactory.CreatePage(kind, OnLoadingStartFinish);
  if (!page) {
    GLog::LogWarning("GUILoadingMgr - LoadingStart : 생성된 페이지 객체가 NULL입니다.");
    m_LoadingPage = nullptr;
    m_PageObject.Reset();
    m_PageIsObject = false;
    // Without a page the mode change goes on at once.
    if (OnLoadingStartFinish) OnLoadingStartFinish();
    return;
  }
  m_LoadingPage = page;
  auto* object = dynamic_cast<engine::Object*>(page);
  m_PageIsObject = object != nullptr;
  m_PageObject.Reset(object);
}

void GUILoadingMgr::LoadingEnd(std::function<void()> OnLoadingEndFinish) {
  // PreClose takes over the callback and the page runs it; the next line serves the case without a
  // page.
  if (IUILoadingPage* page = GetLoadingPage()) return page->PreClose(std::move(OnLoadingEndFinish));
  if (OnLoadingEndFinish) OnLoadingEndFinish();
}

std::shared_ptr<GProgressPrint> GUILoadingMgr::GetProgressBegin() {
  Prepare();
  return m_RatioCtrl->GetProgress(kBegin);
}

std::shared_ptr<GProgressPrint> GUILoadingMgr::GetProgressEnd() {
  Prepare();
  return m_RatioCtrl->GetProgress(kEnd);
}

void GUILoadingMgr::EndProgressFinish() {
  if (auto end = GetProgressEnd()) end->Output(1.0f);
}

void GUILoadingMgr::ProgressBarReset() {
  if (auto begin = GetProgressBegin()) begin->Output(0.0f);
  if (auto end = GetProgressEnd()) end->Output(0.0f);
}

void GUILoadingMgr::OnUpdatePercent(float percent) {
  // Stored even when no page is there to show it.
  m_Percent = percent;
  if (IUILoadingPage* page = GetLoadingPage()) page->UpdateProgressBar(percent);
}
