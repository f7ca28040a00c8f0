/*
 * Shows one NPC's detail and starts the ways to reach it. ShowUpdate sets m_Data and rebuilds the
 * difficulty tabs, whose handler UpdateData fills the names, model and requirements for the picked
 * stage. That handler also leaves m_PickedLv and m_IsCanStart behind for the buttons: the first is
 * reserved for the stage entry, the second decides whether OnAcceptFailed does anything. Moving to
 * the NPC goes one of two ways, depending on whether the player already stands in its open field.
 */
#include "ui/lobby/monsterbook/GUIInfo_MonsterBookView.h"

#include <memory>

#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Map_Area.h"
#include "masterdata/tables/DBC_Map_Challenge.h"
#include "masterdata/tables/DBC_Npc.h"
#include "net/GTCPSender.h"
#include "net/protocol/GNpcData.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "stage/phase/GPhaseFrameMgr.h"
#include "ui/framework/render3d/GUI3dNpc.h"
#include "ui/framework/render3d/GUI3dRenderMgr.h"
#include "ui/framework/GUIMgr.h"
#include "ui/lobby/monsterbook/GUIInfo_LevelScoreTap.h"
#include "ui/stage/info/GUIInfoBookWindow.h"
#include "ui/stage/info/GUIInfoMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"
#include "ui/widgets/GUIMultiLabel.h"
#include "world/avatar/GAvatar.h"
#include "world/npcs/GNpc.h"
#include "stage/entry/GEntryCommonStageMgr.h"

namespace {
// A stage without a record scores 0, the same as one recorded with no stars.
int StarScore(int32_t fieldId) {
  GUserDataMgr* user = GUserDataMgr::Get();
  std::shared_ptr<GStageClearInfo> info = user ? user->GetStageClearInfo(fieldId) : nullptr;
  return info ? info->Score : 0;
}
const GPlayerData* Me() { return GAvatar::FindPlayerData(); }
}  // namespace

// A requirement of 30 gives 0 for a player at 30, 1 for a player at 35 and 2 for a player at 20.
int GUIInfo_MonsterBookView::RequirementLook(int32_t required, int32_t players) {
  if (required > players) return 2;
  return required == players ? 0 : 1;
}

void GUIInfo_MonsterBookView::onInitialize() { GUIWndBase::onInitialize(); }

void GUIInfo_MonsterBookView::onClose() {
  GUIWndBase::onClose();
  RemoveModel();
}

void GUIInfo_MonsterBookView::RemoveModel() {
  m_Npc3D.Reset();
  if (GUI3dUITexture* texture = m_PreviewTexture.Get())
    if (GUI3dRenderMgr* renders = GUI3dRenderMgr::Get()) renders->RemoveRender(texture);
}

void GUIInfo_MonsterBookView::ShowUpdate(int32_t npcId) {
  // The check must come before m_Data is replaced. An emptied reference is what tells UpdateData
  // to build a new model; for the same NPC the model stays.
  if (!m_Data || m_Data->ID != npcId) m_Npc3D.Reset();
  m_Data = DBC_Npc::GetById(npcId);
  RebuildTabs();
}

void GUIInfo_MonsterBookView::RebuildTabs() {
  // Cleared before the null check, so an unknown NPC leaves no scores of the previous one.
  m_MenuTapData.clear();
  if (!m_Data) return;
  GUIMenuTap_Manager* tabs = m_MenuTap.Get();
  if (const DBC_Map_Area* area = DBC_Map_Area::FirstOfField(m_Data->OpenFiedID); area && tabs) {
    // The order matches the tab positions and the cases of UpdateData; the loop stops at three
    // because there are only three flags.
    const bool offered[] = {area->Normal, area->Hard, area->Hell};
    for (size_t i = 0; i < tabs->m_UISlots.size() && i < 3; ++i)
      if (auto* tab = dynamic_cast<GUIInfo_LevelScoreTap*>(tabs->m_UISlots[i].Get())) tab->SetBlock(!offered[i]);
  }
  // The scores are kept as int because the score tab casts its data to exactly that type, and
  // their positions are the diff values UpdateData looks up.
  m_MenuTapData = {StarScore(m_Data->FieldNormal), StarScore(m_Data->FieldHard), StarScore(m_Data->FieldHell)};
  auto data = std::make_shared<ObjectArray>();
  for (int score : m_MenuTapData) data->push_back(score);
  if (tabs) {
    tabs->Initialize([this](int diff) { UpdateData(diff); }, data, 0);
  } else {
    // With no tabs to call the handler, the Normal stage is filled directly.
    UpdateData(0);
  }
}

void GUIInfo_MonsterBookView::UpdateData(int diff) {
  if (!m_Data) return;
  int32_t fieldId = 0;
  switch (diff) {
    case 0: m_PickedLv = Type_DifficultyBattle::Normal; fieldId = m_Data->FieldNormal; break;
    case 1: m_PickedLv = Type_DifficultyBattle::Hard; fieldId = m_Data->FieldHard; break;
    case 2: m_PickedLv = Type_DifficultyBattle::Hell; fieldId = m_Data->FieldHell; break;
    default: GLog::LogWarning("DBC_Field is Null"); return;
  }
  const DBC_Field* field = DBC_Field::GetById(fieldId);
  if (!field) {
    GLog::LogWarning("DBC_Field is Null");
    return;
  }
  // A stage needs at least one star to be startable: with scores 3, 0, 0 only diff 0 gives true.
  m_IsCanStart = !(static_cast<size_t>(diff) < m_MenuTapData.size() && m_MenuTapData[static_cast<size_t>(diff)] < 1);
  if (GUIKavraFont* name = m_FieldName.Get()) name->SetText(m_Data->NPCName());
  if (GUIKavraFont* nick = m_NickName.Get()) nick->SetText(m_Data->SubName());
  // Switching difficulty keeps the model, since all three stages belong to the same NPC. When one
  // is needed, the old render is taken off the texture before the new one is added.
  if (!m_Npc3D.Get()) {
    RemoveModel();
    std::shared_ptr<GNpcData> data = GNpc::IndexToNpcData(m_Data->ID);
    if (!data) {
      GLog::LogWarning("Can't Find Data. ID :{0}", m_Data->ID);
    } else if (GUI3dRenderMgr* renders = GUI3dRenderMgr::Get()) {
      GUI3dNpc* model = renders->AddNpc(data, m_PreviewTexture.Get(), true);
      m_Npc3D.Reset(model);
      if (model) model->ChangeMotion(GNpcAnimName::eAnim::World_UI_Idle, true);
    }
  }
  const GPlayerData* me = Me();
  // Without player data both values count as 0, so any positive requirement takes look 2.
  const int32_t level = me ? me->Level : 0;
  const int32_t combat = me ? me->CombatPoint : 0;
  if (GUIMultiLabel* lv = m_RequireLv.Get())
    lv->ActiveData(std::to_string(field->MinLevel), RequirementLook(field->MinLevel, level));
  if (GUIMultiLabel* power = m_RequireCombat.Get())
    power->ActiveData(std::to_string(field->ReqPowerPoint), RequirementLook(field->ReqPowerPoint, combat));
}

bool GUIInfo_MonsterBookView::StandsInNpcField() const {
  GUserDataMgr* user = GUserDataMgr::Get();
  return m_Data && user && user->GetCurrentField() == m_Data->OpenFiedID;
}

void GUIInfo_MonsterBookView::On_Search() {
  if (!m_Data) return;
  GUIMgr::CloseIfSafe<GUIInfoBookWindow>();
  // In the NPC's own field the walk starts at once; elsewhere the auto move is stored first and
  // then the change of field is requested. The last argument, false here and true in
  // SearchAndEntry, is what separates a plain walk from one that ends in the stage entry.
  if (StandsInNpcField()) {
    Phase::GPhaseFrameMgr::Get()->OnMonsterBookGroupMove(m_Data->ID, false);
    return;
  }
  GUIInfoMgr::Get()->SetAutoMove(true, m_Data->ID, false);
  GTCPSender::MoveOpenField(m_Data->OpenFiedID);
}

void GUIInfo_MonsterBookView::SearchAndEntry() {
  if (!m_Data) return;
  const DBC_Map_Challenge* challenge = DBC_Map_Challenge::FindByOpenField(m_Data->OpenFiedID);
  if (!challenge) {
    GLog::LogWarning("DBC_Map_Challenge does not exist Id : {0}", m_Data->OpenFiedID);
    return;
  }
  const GPlayerData* me = Me();
  // This limit comes from the challenge row of the open field, not from the MinLevel shown for the
  // picked stage. Too low a level ends in a message, with nothing reserved and the book left open.
  if ((me ? me->Level : 0) < challenge->MinLevel) {
    GLocalizeMgr* texts = GLocalizeMgr::Get();
    const std::string text =
        texts ? texts->FormatByUIString(Type_UIGameString::Map_Local_LevelLimit_PopUp, challenge->MinLevel) : "";
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm, text);
    return;
  }
  // Reserved before either way of moving begins, so the difficulty is already set when the move
  // starts.
  if (GEntryCommonStageMgr* entry = GEntryCommonStageMgr::Get()) entry->SetReservedLv(m_PickedLv);
  if (StandsInNpcField()) {
    Phase::GPhaseFrameMgr::Get()->OnMonsterBookGroupMove(m_Data->ID, true);
    // Only the walk inside the field clears the pick; the next run of the difficulty handler sets
    // it again.
    m_PickedLv = Type_DifficultyBattle::None;
  } else {
    GUIInfoMgr::Get()->SetAutoMove(true, m_Data->ID, true);
    GTCPSender::MoveOpenField(m_Data->OpenFiedID);
  }
  GUIMgr::CloseIfSafe<GUIInfoBookWindow>();
}

void GUIInfo_MonsterBookView::On_Battle() {
  GUIMenuTap_Manager* tabs = m_MenuTap.Get();
  // Adding 1 turns tab 0, 1 or 2 into Normal, Hard or Hell, so the enum must number them 1 to 3 in
  // that order. Without tabs the result is 1.
  const auto difficulty = static_cast<Type_DifficultyBattle>((tabs ? tabs->CurIndex() : 0) + 1);
  GUIMgr::FadeUIOf(kEntryWindow, {m_Data, false, 0.0f, difficulty, true});
}

// Acts only when the picked stage has no star yet, and then leads the player to the NPC; for a
// startable stage it does nothing.
void GUIInfo_MonsterBookView::OnAcceptFailed() {
  if (!m_IsCanStart) SearchAndEntry();
}
