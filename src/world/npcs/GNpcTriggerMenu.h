#pragma once
// The trigger menu of an NPC of types 3 to 6: a trigger sphere around the NPC
// (the radius of the NPC's button row, tag "TriggerMenu", layer "BG_Trigger")
// and the floating button shown while the avatar is inside. A plain object
// owned by its NPC.

#include <cstdint>

#include "engine/Object.h"
#include "masterdata/types/Type_NPC.h"

class GNpc;
namespace engine {
class Component;
class SphereCollider;
}  // namespace engine

class GNpcTriggerMenu {
 public:
  static bool IsUseTriggerMenu(Type_NPC typeNpc);

  // False, with a warning, when the NPC has no button row: it then gets no
  // trigger menu. Otherwise true, also when no sphere could be made.
  bool Create(GNpc* npcObj);
  void OnEventNpcTriggerEnter(GNpc* npc);
  void OnEventNpcTriggerExit(GNpc* npc);
  // The shown button's action, while it is still the button of this NPC's
  // table id (a button taken away by another NPC of the id and pooled again
  // no longer acts for this one).
  void TriggerAction();
  void Destroy(GNpc* npc);

  engine::SphereCollider* GetCollider() const { return m_Collider.Get(); }
  // The shown button's handle, or null.
  engine::Component* GetPopup() const { return m_Popup.Get(); }

 private:
  engine::Ref<engine::SphereCollider> m_Collider;
  engine::Ref<engine::Component> m_Popup;
  int32_t m_NpcId = 0;
};
