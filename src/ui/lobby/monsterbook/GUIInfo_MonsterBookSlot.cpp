/*
 * Fills a recycled list row and turns a touch on it into a selection in the book window. The list
 * position stored at filling is what the touch reports, so each refill must replace it together
 * with the NPC.
 */
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookSlot.h"

#include "core/GLog.h"
#include "masterdata/tables/DBC_Npc.h"
#include "player/GUserDataMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/monsterbook/GInfoMonsterBookWindow.h"

namespace {
void SetShown(const engine::Ref<engine::GameObject>& ref, bool shown) {
  if (engine::GameObject* go = ref.Get()) go->SetActive(shown);
}
}  // namespace

void GUIInfo_MonsterBookSlot::SetValue(const ObjectArray& Param) {
  if (Param.size() != 3) return;
  const auto* npcId = std::any_cast<int32_t>(&Param[0]);
  const auto* realIdx = std::any_cast<int>(&Param[1]);
  const auto* selected = std::any_cast<bool>(&Param[2]);
  // A cast to a type other than the one stored gives null, so a wrong type in any place leaves the
  // row as it was.
  if (!npcId || !realIdx || !selected) return;
  Fill(*npcId, *realIdx, *selected);
}

void GUIInfo_MonsterBookSlot::Fill(int32_t npcId, int realIdx, bool isSelected) {
  const DBC_Npc* npc = DBC_Npc::GetById(npcId);
  // An unknown id returns before anything is stored, so the row keeps its earlier NPC and
  // position.
  if (!npc) {
    GLog::LogWarning("DBC_Npc is Empty");
    return;
  }
  m_NpcId = npcId;
  m_RealIdx = realIdx;
  GUserDataMgr* user = GUserDataMgr::Get();
  // Lit when a record of the normal stage exists; without user data it is off.
  SetShown(m_NotClearShow, user && user->GetStageClearInfo(npc->FieldNormal) != nullptr);
  // A reused row skips this setup while its icon still reports itself initialized.
  if (!m_Icon.m_IsInit) m_Icon.Initialize(1);
  m_Icon.Show(std::any(npc->ID), GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Npc_MiddleSquare),
              m_Portrait.Get(), true);
  if (!m_Fonts.empty())
    if (GUIKavraFont* name = m_Fonts[0].Get()) name->SetText(npc->NPCName());
  if (m_Fonts.size() > 1)
    if (GUIKavraFont* sub = m_Fonts[1].Get()) sub->SetText(npc->SubName());
  SetShown(m_SelectFx, isSelected);
  gameObject()->SetActive(true);
}

void GUIInfo_MonsterBookSlot::OnFree() { m_Icon.Close(); }

void GUIInfo_MonsterBookSlot::On_Click() {
  GUIMgr* mgr = GUIMgr::Get();
  GInfoMonsterBookWindow* book = mgr ? mgr->GetUI<GInfoMonsterBookWindow>() : nullptr;
  if (!book) {
    GLog::LogWarning("Must Loaded GInfoMonsterBookWindow");
    return;
  }
  book->SelectUpdate(m_RealIdx);
}
