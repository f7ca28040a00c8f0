/*
 * Each call fetches the window manager anew and does nothing without one. The result window is
 * shown by name, with field and record packed in that order; the others are addressed by type.
 */
#include "ui/widgets/GUICombatWindows.h"

#include "ui/framework/GUIMgr.h"
#include "ui/stage/adventure/GUIWindowAdventure.h"
#include "ui/stage/autoplay/GUIWindowAutoPlay.h"

namespace {
GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }
}  // namespace

void GUICombatWindows::ShowBattleResult(Type_Field field, const std::any& record) {
  if (GUIMgr* ui = Windows()) ui->ShowUIByName("GUIWindowBattleResultMain", ObjectArray{field, record});
}

void GUICombatWindows::ShowAutoPlay() {
  if (GUIMgr* ui = Windows()) ui->ShowUI<GUIWindowAutoPlay>();
}

void GUICombatWindows::LoadAutoPlay() {
  if (GUIMgr* ui = Windows()) ui->LoadUI<GUIWindowAutoPlay>();
}

void GUICombatWindows::CloseAutoPlay() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIWindowAutoPlay>(false);
}

void GUICombatWindows::CloseAdventureMap() {
  // Only a visible map is closed; the auto-play close above makes no such check.
  if (GUIMgr* ui = Windows(); ui && ui->IsVisible<GUIWindowAdventure>()) ui->CloseUI<GUIWindowAdventure>(false);
}
