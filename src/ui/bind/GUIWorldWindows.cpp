/*
 * Carries out the game world's requests for death and level-up windows, NPC dialogues and buttons,
 * map marks and field touches. Some go through the window manager, others to static functions of a
 * window or to a separate manager, so a missing window manager silences only part of them. NPC
 * buttons form a cycle: ShowNpcButton returns the component, PressNpcButton takes it back, and
 * HideNpcButton ends it.
 */
#include "ui/bind/GUIWorldWindows.h"

#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUIDeath.h"
#include "ui/hud/GUIHUD_OpenDialogWindow.h"
#include "ui/hud/GUIWindowDeath.h"
#include "ui/hud/map/GUIWorldMapWindow.h"
#include "ui/hud/npc/GNpcPopupButtonEvent.h"
#include "ui/hud/npc/GNpcTriggerMgr.h"
#include "ui/framework/GUITouchEventHandler.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/stage/battleresult/GUIWindowBattleResultFrames.h"
#include "ui/stage/entry/GUIEntryCommonWindow.h"

namespace {
GUIMgr* Windows() { return GUIMgr::GetIfSafe(); }
}  // namespace

void GUIWorldWindows::ShowDeath() {
  if (GUIMgr* ui = Windows()) ui->ShowUI<GUIWindowDeath>();
}

int32_t GUIWorldWindows::DeathWaitTime() { return GUIDeath::GetWaitTime(); }

void GUIWorldWindows::ShowLevelUp() {
  if (GUIMgr* ui = Windows()) ui->ShowUI<GUIWindowBattleResultLevelUp>();
}

void GUIWorldWindows::CloseLevelUp() {
  if (GUIMgr* ui = Windows()) ui->CloseUI<GUIWindowBattleResultLevelUp>(false);
}

void GUIWorldWindows::ShowNpcDialog(int32_t script) { GUIHUD_OpenDialogWindow::ShowScript(script); }

void GUIWorldWindows::FadeStageEntry(const StageEntryArgs& args) { GUIEntryCommonWindow::FadeEntry(args); }

void GUIWorldWindows::AddNpcToMap(const MapNpcArgs& args) {
  GUIWorldMapWindow::AddNpcSpawnInfo(args.npcId, args.pos, args.questStep);
}

void GUIWorldWindows::RemoveNpcFromMap(int32_t npcId) { GUIWorldMapWindow::RemoveNpcSpawnInfo(npcId); }

void GUIWorldWindows::ClearNpcsFromMap() { GUIWorldMapWindow::ClearNpcSpawnInfo(); }

void GUIWorldWindows::RefreshAvatarPreview(const GPlayerData& player) {
  if (GUI3dRenderMgr::IsSafe()) GUI3dRenderMgr::Get()->UpdateAvatarData(player);
}

namespace {
// Null has two sources, no window manager or a manager without a touch handler, and the callers
// treat both alike.
GUITouchEventHandler* Catcher() {
  GUIMgr* ui = Windows();
  return ui ? ui->TouchEventHandler() : nullptr;
}
}  // namespace

void GUIWorldWindows::SetFieldTouch(IGTouchType* type) {
  if (GUITouchEventHandler* catcher = Catcher()) catcher->SetTouchType(type);
}

IGTouchType* GUIWorldWindows::FieldTouch() {
  GUITouchEventHandler* catcher = Catcher();
  return catcher ? catcher->CurrentTouchType() : nullptr;
}

engine::Component* GUIWorldWindows::ShowNpcButton(GNpc& npc) { return GNpcTriggerMgr::Get()->OnRegisterUI(&npc); }

void GUIWorldWindows::HideNpcButton(GNpc& npc) { GNpcTriggerMgr::Get()->UnRegisterUI(&npc); }

void GUIWorldWindows::PressNpcButton(int32_t npcId, engine::Component& button) {
  GNpcPopupButtonEvent* shown = GNpcTriggerMgr::Get()->GetPopup(npcId);
  // Compares addresses: the press counts only if the caller's button is the very popup now
  // registered for this NPC. A component kept from an earlier registration, or an NPC with no
  // popup, does nothing.
  if (shown && shown == &button) shown->EventAction();
}
