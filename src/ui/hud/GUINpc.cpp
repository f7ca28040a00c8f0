/*
 * Fills a scroll list with selected NPC rows and shows the details of the one pressed. Showing the
 * part rebuilds m_Npcs, gives the list a callback that fills slots by row index, and gives the
 * slots a click action. A click arrives in ClickAction, which stores the row in m_CurNpc, and Move
 * later sends the avatar to that row.
 */
#include "ui/hud/GUINpc.h"

#include "core/GLog.h"
#include "engine/widgets/TextureWidget.h"
#include "masterdata/enumtables/DBC_Type_NPC.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_NPC.h"
#include "player/GUserDataMgr.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/render3d/GUI3dUITexture.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GUINpcSlot.h"
#include "ui/hud/GUIWndNPCList.h"
#include "ui/stage/GUIChallengeWindow.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "world/movement/GOpenFieldMoveStateCtrl.h"
#include "world/npcs/GNpc.h"

namespace {
bool Listed(const DBC_Npc* row) {
  switch (static_cast<Type_NPC>(row->NPCType)) {
    case Type_NPC::NPC_RelictBox:
    case Type_NPC::NPC_SecretShop:
    case Type_NPC::NPC_CardMaking:
    case Type_NPC::NPC_Adamantium: return true;
    default: return false;
  }
}
}  // namespace

void GUINpc::onShow(const ObjectArray& Param) {
  GUIMapBase::onShow(Param);
  m_Npcs.clear();
  for (const DBC_Npc* row : DBC_Npc::Select())
    if (row && Listed(row)) m_Npcs.push_back(row);
  GUIScrollView* list = m_ScrollView.Get();
  if (!list) return;
  // The callbacks hold this reference instead of a bare pointer and test it on each call, because
  // the list and its slots keep them after onShow returns.
  engine::Ref<GUINpc> self(this);
  list->SetScrollItem(
      static_cast<int>(m_Npcs.size()),
      [self](engine::GameObject* obj, int wrapIndex, int realIndex) {
        if (GUINpc* part = self.Get()) part->ChangeScroll(obj, wrapIndex, realIndex);
      },
      TypeScollReset::Top, 0);
  for (GUINpcSlot* slot : list->gameObject()->GetComponentsInChildren<GUINpcSlot>(true)) {
    slot->SetAction([self](engine::GameObject* parent, int32_t id) {
      if (GUINpc* part = self.Get()) part->ClickAction(parent, id);
    });
    // The slot's action must be set before this, since Click does nothing without one. The first
    // click replaces objectId with the slot's instance id, so the remaining slots in the loop and
    // later shows skip the automatic choice.
    if (objectId == kNoSlot) slot->Click();
  }
}

// realIndex picks the row in m_Npcs; wrapIndex serves only the warning. An index outside the rows
// leaves the slot's content as it was.
void GUINpc::ChangeScroll(engine::GameObject* obj, int wrapIndex, int realIndex) {
  GUINpcSlot* slot = obj ? obj->GetComponent<GUINpcSlot>() : nullptr;
  if (!slot) {
    GLog::LogWarning("m_SlotInfo is Null Index : {0}", wrapIndex);
    return;
  }
  if (realIndex >= 0 && static_cast<size_t>(realIndex) < m_Npcs.size()) slot->SetInfo(*m_Npcs[static_cast<size_t>(realIndex)]);
}

void GUINpc::ClickAction(engine::GameObject* parent, int32_t id) {
  objectId = parent ? parent->GetInstanceID() : objectId;
  // An unknown id leaves m_CurNpc null, which also turns Move into a no-op, while the texts and
  // the mark of the previous choice stay. objectId has already changed by then.
  m_CurNpc = DBC_Npc::GetById(id);
  if (!m_CurNpc) return;
  if (GUI3dRenderMgr* renders = GUI3dRenderMgr::Get()) {
    renders->ClearInfo();
    engine::TextureWidget* texture = MapTexture.Get();
    GUI3dUITexture* target = texture ? texture->gameObject()->GetComponent<GUI3dUITexture>() : nullptr;
    // The target may be null here, when the texture widget or its GUI3dUITexture is absent; AddNpc
    // is called all the same, and its result is tested before use.
    GUI3dNpc* model = renders->AddNpc(GNpc::IndexToNpcData(id), target, true);
    if (model) model->ChangeMotion(GNpcAnimName::eAnim::Common_Emotion_Stand, true);
  }
  OnSlotSelect(parent);
  if (GUIKavraFont* type = NpcType.Get()) type->SetText(DBC_Type_NPC::ToColorString(static_cast<uint8_t>(m_CurNpc->NPCType)));
  if (GUIKavraFont* name = NpcName.Get()) name->SetText(m_CurNpc->NPCName());
  if (GUIKavraFont* info = NpcInfo.Get()) info->SetText(m_CurNpc->Script());
}

void GUINpc::OnSlotSelect(engine::GameObject* parent) {
  GUIScrollView* list = m_ScrollView.Get();
  if (!list) return;
  // Visits every slot and not just the pressed one, so the earlier mark is cleared in the same
  // pass. A null parent clears them all.
  for (GUINpcSlot* slot : list->gameObject()->GetComponentsInChildren<GUINpcSlot>(true))
    slot->Select(slot->gameObject() == parent);
}

void GUINpc::Move() {
  if (!m_CurNpc) return;
  GOpenFieldMoveStateCtrl* moves = GOpenFieldMoveStateCtrl::Get();
  // Without user data the current field counts as 0, so an NPC with any other field number takes
  // the field-move branch. For example, standing in field 3 with an NPC in field 5 calls
  // SetField(5) and then registers the NPC for the automatic walk.
  const int32_t here = GUserDataMgr::IsSafe() ? GUserDataMgr::Get()->GetCurrentField() : 0;
  if (m_CurNpc->OpenFiedID == here) {
    moves->MoveToNpc(m_CurNpc->ID);
  } else {
    moves->SetField(m_CurNpc->OpenFiedID);
    moves->SetAutoMoveNpc(m_CurNpc->ID);
  }
  if (GUIMgr* ui = GUIMgr::Get()) {
    ui->CloseUI<GUIWndNPCList>(false);
    ui->CloseUI<GUIChallengeWindow>(false);
  }
}
