/*
 * Lets the presentation layer convert screen points and show floating texts through the window
 * manager. The text window is loaded or shown first, and the component returned is then passed
 * back in for each single text.
 */
#include "ui/bind/GUIPresentationWindows.h"

#include "engine/GameObject.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIWndFontAnimation.h"
#include "ui/widgets/GUIAnimation.h"
#if CLIENT_DEVELOPER_TOOLS
#include "ui/devtools/GUIFieldTesterWindow.h"
#endif

engine::Vector3 GUIPresentationWindows::InterfacePointOfScreen(const engine::Vector3& screen) {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  return ui ? ui->ScreenToWorldPoint(screen) : engine::Vector3::zero();
}

engine::Component* GUIPresentationWindows::LoadFloatingTexts() {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  return ui ? ui->LoadUI<GUIWndFontAnimation>() : nullptr;
}

engine::Component* GUIPresentationWindows::ShowFloatingTexts() {
  GUIMgr* ui = GUIMgr::GetIfSafe();
  return ui ? ui->ShowUI<GUIWndFontAnimation>() : nullptr;
}

engine::GameObject* GUIPresentationWindows::ShowFloatingText(engine::Component& window, const FloatingTextArgs& text) {
  // The cast is unchecked, so the window must come from LoadFloatingTexts or ShowFloatingTexts.
  return static_cast<GUIWndFontAnimation&>(window).Show(text.type, text.unit, text.socket, text.value);
}

void GUIPresentationWindows::CloseFloatingText(engine::GameObject& text) {
  if (auto* animation = text.GetComponentInChildren<GUIAnimation>(true)) animation->OnCloseUI();
}

void GUIPresentationWindows::ShowFieldTester() {
#if CLIENT_DEVELOPER_TOOLS
  // Get is used here instead of GetIfSafe. In builds without the developer tools the body is
  // empty.
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUI<GUIFieldTesterWindow>();
#endif
}
