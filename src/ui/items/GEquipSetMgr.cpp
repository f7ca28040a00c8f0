/*
 * Holds one view per registered window and spreads a set change over them. SetObject registers and
 * then refreshes every view from the player data. ChangeEquipSet only sends a request, so the
 * views do not move until SetEquipSetUI is called.
 */
#include "ui/items/GEquipSetMgr.h"

#include <algorithm>

#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "ui/framework/GUIWndBase.h"
#include "world/avatar/GAvatar.h"

// Falls back to 0, the first set, while there is no player data.
int GEquipSetMgr::CurrentSet() {
  const GPlayerData* player = GAvatar::FindPlayerData();
  return player ? player->EquipSet : 0;
}

void GEquipSetMgr::SetObject(GUIWndBase* wnd, std::vector<engine::Ref<engine::GameObject>> objList,
                             GUIKavraFont* font, bool expressionType) {
  auto known = std::find_if(m_EquipSet.begin(), m_EquipSet.end(),
                            [&](const EquipSetInfo& e) { return e.WndBase.Get() == wnd && wnd; });
  // A window already registered keeps its first objects, label and mode; the new arguments are
  // dropped and only the refresh below takes effect.
  if (known == m_EquipSet.end()) {
    EquipSetInfo info;
    info.WndBase = engine::Ref<GUIWndBase>(wnd);
    info.EquipSet.SetObject(std::move(objList), font, expressionType);
    m_EquipSet.push_back(std::move(info));
  }
  SetEquipSetUI(CurrentSet(), false);
}

void GEquipSetMgr::SetEquipSetUI(int index, bool activeLabel) {
  // Copied: a view's label may close a window that unregisters.
  std::vector<EquipSetInfo> views = m_EquipSet;
  for (EquipSetInfo& info : views)
    if (GUIWndBase* wnd = info.WndBase.Get(); wnd && wnd->enabled()) info.EquipSet.SetEquipSetUI(index, activeLabel);
}

void GEquipSetMgr::ChangeEquipSet(int index) {
  if (index == CurrentSet()) return;
  GTCPSender::ChangeEquipSet(index);
}

void GEquipSetMgr::CloseEquipSet() {
  // The registrations move to a local list before any label closes, so a call that comes back here
  // meanwhile finds nothing left to close.
  std::vector<EquipSetInfo> views = std::move(m_EquipSet);
  m_EquipSet.clear();
  for (EquipSetInfo& info : views)
    if (GUIWndBase* wnd = info.WndBase.Get(); wnd && wnd->IsVisible()) info.EquipSet.CloseEqupSet();
}
