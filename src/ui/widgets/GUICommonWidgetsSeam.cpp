/*
 * Passes calls on to the two widgets, looking each one up at the time of the call. A widget that
 * isn't found makes the call do nothing.
 */
#include "ui/widgets/GUICommonWidgetsSeam.h"

#include "engine/GameObject.h"
#include "ui/framework/GUIMgr.h"
#include "ui/widgets/GUIAccountInfoWindow.h"
#include "ui/widgets/GUIAnimation.h"

bool GUICommonWidgetsSeam::CloseAnimation(engine::GameObject* obj) {
  GUIAnimation* animation = obj ? obj->GetComponentInChildren<GUIAnimation>(true) : nullptr;
  if (!animation) return false;
  animation->OnCloseUI();
  return true;
}

// Without a manager or a window, onFinish is dropped without being called, so a caller must not
// count on it.
void GUICommonWidgetsSeam::ShowAccountInfo(std::function<void()> onFinish) {
  GUIMgr* ui = GUIMgr::Get();
  if (!ui) return;
  if (auto* wnd = ui->ShowUI<GUIAccountInfoWindow>()) wnd->SetFinish(std::move(onFinish));
}

void GUICommonWidgetsSeam::SetAccountInfoAlpha(float alpha) {
  GUIMgr* ui = GUIMgr::Get();
  if (auto* wnd = ui ? ui->GetUI<GUIAccountInfoWindow>() : nullptr) wnd->SetWindowAlpha(alpha);
}
