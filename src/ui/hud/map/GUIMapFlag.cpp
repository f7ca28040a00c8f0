/*
 * Turns a tab press into a content switch of the owning GUIWndMapFlag. The window calls back into
 * ShowFlag to mark the tab, so the press handlers do not touch the buttons themselves.
 */
#include "ui/hud/map/GUIMapFlag.h"

#include "ui/framework/GUIMgr.h"
#include "ui/framework/PrefabName.h"
#include "ui/hud/map/GUIWndMapFlag.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"

namespace {
// Null when there is no owner or it is another kind of window; a tab press then does nothing.
GUIWndMapFlag* Owner(const GUIWndBase* part) { return dynamic_cast<GUIWndMapFlag*>(part->m_Owner.Get()); }
void SetOn(const engine::Ref<GUIDoubleSprBtn>& button, bool on) {
  if (GUIDoubleSprBtn* b = button.Get()) b->SetActive(on);
}
}  // namespace

void GUIMapFlag::LocalMap() {
  if (GUIWndMapFlag* wnd = Owner(this)) {
    // Has to come before SetContent, which overwrites m_PrevWnd and would lose track of the window
    // still open.
    wnd->ClosePrev();
    wnd->SetContent(PrefabName::LocalMap);
  }
}

void GUIMapFlag::WorldMap() {
  if (GUIWndMapFlag* wnd = Owner(this)) {
    wnd->ClosePrev();
    wnd->SetContent(PrefabName::MapWorld);
  }
}

void GUIMapFlag::NPC() {
  if (GUIWndMapFlag* wnd = Owner(this)) {
    wnd->ClosePrev();
    wnd->SetContent(PrefabName::MapNPCList);
  }
}

void GUIMapFlag::ShowFlag(MapFlag flag) {
  ActiveFalse();
  switch (flag) {
    case MapFlag::LocalMap: SetOn(LocalMapButton, true); break;
    case MapFlag::WorldMap: SetOn(WorldMapButton, true); break;
    case MapFlag::NPC: SetOn(NPCButton, true); break;
    default: break;
  }
}

void GUIMapFlag::ActiveFalse() {
  SetOn(LocalMapButton, false);
  SetOn(WorldMapButton, false);
  SetOn(NPCButton, false);
}

void GUIMapFlag::CloseButton() {
  if (GUIMgr* ui = GUIMgr::Get(); ui && m_Owner.Get()) ui->CloseUI(m_Owner.Get(), false);
}
