#pragma once
// The floating buttons of the NPCs' trigger menus: one per NPC table id,
// recycled "OF_Npc_Button" widgets under one shared "OF_Npc_ButtonParent" of
// the interface. Made on first use (the button rows read then); a button lives
// from the avatar's entry into its NPC's sphere until it leaves or the NPC is
// destroyed. Main thread only.

#include <map>
#include <vector>

#include "core/GSingletoneByClass.h"
#include "engine/Object.h"

class DBC_Npc_Button;
class GNpc;
class GNpcPopupButtonEvent;
namespace engine {
class GameObject;
}

class GNpcTriggerMgr : public GSingletoneByClass<GNpcTriggerMgr> {
 public:
  static constexpr const char* kButtonTemplate = "OF_Npc_Button";
  static constexpr const char* kParentTemplate = "OF_Npc_ButtonParent";

  void OnCreateInstance() override;
  void OnDestroyInstance() override;

  // The first button row of the NPC table id, or none.
  const DBC_Npc_Button* GetTable(int32_t npcId) const;
  // The NPC's button; none when its table id has one already.
  GNpcPopupButtonEvent* OnRegisterUI(GNpc* npc);
  void UnRegisterUI(GNpc* npc);
  // Forgets the buttons (it does not free them).
  void ClearList() { m_PopupList.clear(); }
  GNpcPopupButtonEvent* GetPopup(int32_t npcId) const;
  engine::GameObject* GetParentObj() const { return ParentObj.Get(); }

 private:
  friend class GSingletoneByClass<GNpcTriggerMgr>;
  GNpcTriggerMgr() = default;

  engine::Ref<engine::GameObject> ParentObj;
  std::vector<const DBC_Npc_Button*> m_Datas;
  std::map<int32_t, engine::Ref<GNpcPopupButtonEvent>> m_PopupList;
};
