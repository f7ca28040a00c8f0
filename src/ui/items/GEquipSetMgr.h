#pragma once
// GEquipSetMgr: the set buttons of the windows that show the current
// equipment set (the equipment frame, the character equipment view, the duel
// request frame) and the request that changes it. The server keeps which set
// is current (the character's EquipSet, 0 to 3); the client asks and shows.
//
// A window is registered from its first SetObject until the next
// CloseEquipSet, which any registered window's closing triggers for all of
// them. Windows are held by weak reference: a destroyed window is skipped.
// Lives for the whole run. Main thread only.

#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "ui/items/GEquipSet.h"

class GUIKavraFont;
class GUIWndBase;

class GEquipSetMgr : public GSingletoneByClass<GEquipSetMgr> {
 public:
  struct EquipSetInfo {
    engine::Ref<GUIWndBase> WndBase;
    GEquipSet EquipSet;
  };

  // Registers the window's set view once and shows the current set on every view.
  void SetObject(GUIWndBase* wnd, std::vector<engine::Ref<engine::GameObject>> objList, GUIKavraFont* font,
                 bool expressionType);
  // Shows set `index` on every view whose window component is enabled.
  void SetEquipSetUI(int index, bool activeLabel);
  // Asks the server to make set `index` current, unless it is already.
  void ChangeEquipSet(int index);
  // Hides the labels of the visible windows and forgets every registration.
  void CloseEquipSet();

  const std::vector<EquipSetInfo>& GetRegistrations() const { return m_EquipSet; }

 private:
  friend class GSingletoneByClass<GEquipSetMgr>;
  GEquipSetMgr() = default;
  static int CurrentSet();

  std::vector<EquipSetInfo> m_EquipSet;
};
