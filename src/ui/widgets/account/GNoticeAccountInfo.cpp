/*
 * Runs the account information page as an entry of the notice queue: Begin shows the window and
 * hands it the completion, while enabling or disabling the entry only changes the window's alpha.
 */
#include "ui/widgets/account/GNoticeAccountInfo.h"

#include "core/GLog.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/account/GUIAccountInfoWindow.h"

namespace {

// The window is looked up on each call, so nothing happens when the manager or the window is
// absent.
void SetAccountInfoAlpha(float alpha) {
  GUIMgr* ui = GUIMgr::Get();
  if (auto* wnd = ui ? ui->GetUI<GUIAccountInfoWindow>() : nullptr) wnd->SetWindowAlpha(alpha);
}

}  // namespace

void GNoticeAccountInfo::Begin() {
  GUIMgr* ui = GUIMgr::Get();
  if (auto* wnd = ui ? ui->ShowUI<GUIAccountInfoWindow>() : nullptr) {
    wnd->SetFinish(CompleteLater());
    return;
  }
  // No window to wait for: finished now, or the queue would wait for good.
  GLog::LogWarning("GNoticeAccountInfo: the account information window could not be shown");
  SetComplete(true);
}

void GNoticeAccountInfo::OnEnable() { SetAccountInfoAlpha(1.0f); }

void GNoticeAccountInfo::OnDisable() { SetAccountInfoAlpha(0.0f); }
