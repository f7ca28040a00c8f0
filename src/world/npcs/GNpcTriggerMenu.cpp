/*
 * Lets the avatar use an NPC through a floating button. Create hangs a trigger sphere under the
 * NPC, the enter and exit events show and hide the button, and TriggerAction presses it. m_Popup
 * links these steps: without a shown button, TriggerAction does nothing.
 */
#include "world/npcs/GNpcTriggerMenu.h"

#include "core/GLog.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/physics/Collider.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Npc_Button.h"
#include "masterdata/store/GGameConst.h"
#include "world/npcs/GNpc.h"
#include "world/GWorldWindows.h"

bool GNpcTriggerMenu::IsUseTriggerMenu(Type_NPC typeNpc) {
  const int32_t t = static_cast<int32_t>(typeNpc);
  // Both ends are included: 3 and 6 use a menu, 2 and 7 do not.
  return t >= 3 && t <= 6;
}

bool GNpcTriggerMenu::Create(GNpc* npcObj) {
  const DBC_Npc* row = npcObj ? npcObj->GetNpcTable() : nullptr;
  if (!row) return false;
  // The id is kept because TriggerAction gets no NPC to read it from.
  m_NpcId = row->ID;
  const DBC_Npc_Button* button = DBC_Npc_Button::FindByNpc(row->ID);
  if (!button) {
    GLog::LogWarning("DBC_Npc_Button not find {0}", row->ID);
    return false;
  }
  engine::GameObject* go = engine::GameObject::Create("TriggerMenu", npcObj->transform());
  engine::SphereCollider* sphere = go->AddComponent<engine::SphereCollider>();
  m_Collider = engine::Ref<engine::SphereCollider>(sphere);
  if (!sphere) return true;
  sphere->isTrigger = true;
  sphere->radius = static_cast<float>(button->Radius);
  go->SetTag(std::string(GGameConst::NpcTriggerTagName));
  go->SetLayer(engine::LayerMask::NameToLayer(GGameConst::BgTriggerLayerName));
  return true;
}

void GNpcTriggerMenu::OnEventNpcTriggerEnter(GNpc* npc) {
  if (!npc) return;
  m_Popup.Reset(GWorldWindows::Get().ShowNpcButton(*npc));
}

void GNpcTriggerMenu::OnEventNpcTriggerExit(GNpc* npc) {
  if (!npc) return;
  GWorldWindows::Get().HideNpcButton(*npc);
  m_Popup.Reset();
}

void GNpcTriggerMenu::TriggerAction() {
  if (engine::Component* popup = m_Popup.Get()) GWorldWindows::Get().PressNpcButton(m_NpcId, *popup);
}

void GNpcTriggerMenu::Destroy(GNpc* npc) {
  // Destroying the sphere is no substitute for the exit step, so the button is hidden explicitly;
  // a null NPC skips only that part.
  OnEventNpcTriggerExit(npc);
  if (engine::SphereCollider* sphere = m_Collider.Get()) engine::Object::Destroy(sphere->gameObject());
  m_Collider = engine::Ref<engine::SphereCollider>();
}
