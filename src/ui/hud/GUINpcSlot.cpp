/*
 * Displays one NPC row and reports presses on it. SetInfo fills the widgets and remembers the
 * row's id, which Click passes with the slot's own object to the action set by the owner; Select
 * only toggles the mark.
 */
#include "ui/hud/GUINpcSlot.h"

#include "engine/widgets/TextureWidget.h"
#include "masterdata/enumtables/DBC_Type_NPC.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/texture/GUITextureUtil.h"

void GUINpcSlot::Click() {
  if (m_ClickEvent) m_ClickEvent(gameObject(), m_DbcId);
}

void GUINpcSlot::SetInfo(const DBC_Npc& npc) {
  GUITextureUtil::SetMonsterIcon(Badge.Get(), npc.Icon);
  if (GUIKavraFont* type = NpcType.Get()) type->SetText(DBC_Type_NPC::ToColorString(static_cast<uint8_t>(npc.NPCType)));
  if (GUIKavraFont* name = NpcName.Get()) name->SetText(npc.NPCName());
  const DBC_Field* field = DBC_Field::GetById(npc.OpenFiedID);
  // An unknown field writes an empty text, so a reused slot does not keep the area name of its
  // previous NPC.
  if (GUIKavraFont* area = NpcArea.Get()) area->SetText(field ? field->StageName : std::string());
  m_DbcId = npc.ID;
}

void GUINpcSlot::Select(bool isShow) {
  if (engine::GameObject* mark = SelectSprite.Get()) mark->SetActive(isShow);
}

void GUINpcSlot::OnFree() { GUITextureUtil::FreeIcon(Badge.Get()); }
