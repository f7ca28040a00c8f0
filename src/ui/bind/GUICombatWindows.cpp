/*
 * Carries out the combat code's window requests through the window manager. Each call looks its
 * window up again and checks every step for null, so a request for something that isn't there is
 * dropped. The battle control title is the exception: showing it stores its part in m_Title, and
 * the later end, shake and click point calls act on that reference. Auto-play calls go from window
 * to controller.
 */
#include "ui/bind/GUICombatWindows.h"

#include "ui/framework/GUIMgr.h"
#include "ui/hud/GBattleControlHUD.h"
#include "ui/hud/GUIWindowBattleControlHud.h"
#include "ui/stage/adventure/GUIWindowAdventure.h"
#include "ui/stage/autoplay/GUIAutoPlay.h"
#include "ui/stage/autoplay/GUIWindowAutoPlay.h"
#include "ui/stage/battleresult/GUIWindowBattleResultMain.h"
#include "ui/widgets/texture/GUITexturePoolMgr.h"

namespace {

GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }

// The auto-play window when it is made (shown or not), and its control.
GUIWindowAutoPlay* AutoPlayWindow() {
  GUIMgr* ui = Windows();
  return ui ? ui->GetUI<GUIWindowAutoPlay>() : nullptr;
}
GUIAutoPlay* AutoPlayControl() {
  GUIWindowAutoPlay* window = AutoPlayWindow();
  return window ? window->GetController() : nullptr;
}

}  // namespace

void GUICombatWindows::ShowBattleResult(Type_Field field, const BattleResultRecord& record) {
  GUIMgr* ui = Windows();
  if (!ui) return;
  // Field and record are captured by copy, so the callback doesn't depend on the caller's objects.
  ui->OpenUI<GUIWindowBattleResultMain>([field, record](GUIWindowBattleResultMain& w) { w.Begin(field, record); });
}

void GUICombatWindows::PreloadTexture(const std::string& path) {
  if (GUITexturePoolMgr* textures = GUITexturePoolMgr::Get()) textures->FreeLoad(path);
}

void GUICombatWindows::ShowBattleControlTitle(const BattleControlTitleArgs& args) {
  GUIMgr* ui = Windows();
  if (!ui) return;
  auto* window = ui->OpenUI<GUIWindowBattleControlHud>(
      [args](GUIWindowBattleControlHud& w) { w.Begin(args.type, args.maxTarget); });
  // m_Title changes only when the new part is found; otherwise it keeps what it referred to
  // before.
  if (GBattleControlHUD* part = window ? window->GetChildWnd<GBattleControlHUD>() : nullptr) m_Title.Reset(part);
}

void GUICombatWindows::EndBattleControlTitle() {
  if (GBattleControlHUD* title = m_Title.Get()) title->End();
}

void GUICombatWindows::ShakeBattleControlTitle() {
  if (GBattleControlHUD* title = m_Title.Get()) title->Shake();
}

void GUICombatWindows::ShowBattleControlClickPoint(const engine::Vector3& position) {
  if (GBattleControlHUD* title = m_Title.Get()) title->ShowClickPoint(position);
}

// Returns true once the controller has been started, false when the manager, window or controller
// is missing.
bool GUICombatWindows::ShowAutoPlay(const AutoPlayWindowArgs& args) {
  GUIMgr* ui = Windows();
  if (!ui) return false;
  // Either way the window has to exist afterwards, as its controller is needed below; the flag
  // just decides whether it is shown.
  if (args.shown)
    ui->ShowUI<GUIWindowAutoPlay>();
  else
    ui->LoadUI<GUIWindowAutoPlay>();
  GUIWindowAutoPlay* window = AutoPlayWindow();
  GUIAutoPlay* control = window ? window->GetController() : nullptr;
  if (!control) return false;
  control->Begin(args.display, args.mode);
  window->SetActiveCollider(args.activeCollider);
  return true;
}

void GUICombatWindows::CloseAutoPlay() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIWindowAutoPlay>(false);
}

// The result tells the caller whether a controller was there to receive the stop.
bool GUICombatWindows::StopAutoPlayWindow() {
  GUIAutoPlay* control = AutoPlayControl();
  if (!control) return false;
  control->StopAutoPlay();
  return true;
}

void GUICombatWindows::SetAutoPlayReadyCount(int32_t seconds) {
  if (GUIAutoPlay* control = AutoPlayControl()) control->SetStartReadyTimer(seconds);
}

void GUICombatWindows::CloseAutoPlayPopups() {
  GUIWindowAutoPlay* window = AutoPlayWindow();
  // A window that was loaded but is hidden is left alone.
  if (!window || !window->IsVisible()) return;
  if (GUIAutoPlay* control = window->GetController()) control->ForceClosePopupDiactive();
}

void GUICombatWindows::CloseAdventureMap() {
  // Closes the map only while it is visible, so a hidden one gets no close call.
  if (GUIMgr* ui = Windows(); ui && ui->IsVisible<GUIWindowAdventure>()) ui->CloseUI<GUIWindowAdventure>(false);
}
