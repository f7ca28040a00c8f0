/*
 * Drives the difficulty choice of the stage entry window and the checks before the ready request.
 * Initialize stores either an NPC or a portal row, and UpdateMenuTap turns its fields into star
 * scores for the tabs. Choosing a tab runs UpdateData, which sets m_Field, fills the texts and
 * rewards, decides m_IsCanStart and tells the lobby the difficulty. Accept then works from m_Field
 * and the lobby's state, so a tab has to be loaded first. End drops the rows, the field and the
 * icons.
 */
#include "ui/stage/selectlevel/GUISelectLvRight.h"

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GFormat.h"
#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/tables/GUtil_Server.h"
#include "engine/widgets/Grid.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Map_Area.h"
#include "masterdata/tables/DBC_Mode_Raid.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Npc_Portal.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/GStageClearInfo.h"
#include "player/GUserDataMgr.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/items/GUIWndCharacterFlag.h"
#include "ui/lobby/monsterbook/GUIInfo_LevelScoreTap.h"
#include "ui/stage/entry/GUIEntryCommonPopUpWindow.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/tabs/GUIMenuTap_Manager.h"
#include "world/avatar/GAvatar.h"

namespace {
GEntryCommonStageMgr* Lobby() { return GEntryCommonStageMgr::Get(); }
void SetText(const engine::Ref<GUIKavraFont>& label, const std::string& text) {
  if (GUIKavraFont* l = label.Get()) l->SetText(text);
}
std::string Ui(Type_UIGameString id) { return GLocalizeMgr::Get()->FormatByUIString(id); }
// Maps a tab index to its difficulty. The conversions by plus or minus 1 in UpdateData and
// UpdateMenuTap rely on the same order, with Normal at tab 0.
constexpr Type_DifficultyBattle kOrder[] = {Type_DifficultyBattle::Normal, Type_DifficultyBattle::Hard,
                                            Type_DifficultyBattle::Hell};
}  // namespace

int GUISelectLvRight::StarScore(int32_t fieldId) {
  GUserDataMgr* user = GUserDataMgr::Get();
  std::shared_ptr<GStageClearInfo> clear = user ? user->GetStageClearInfo(fieldId) : nullptr;
  return clear ? clear->Score : 0;
}

namespace {
// The field of difficulty `d` of an NPC or portal row; 0 for another value.
template <class Row>
int32_t FieldOfRow(const Row& row, Type_DifficultyBattle d) {
  switch (d) {
    case Type_DifficultyBattle::Normal: return row.FieldNormal;
    case Type_DifficultyBattle::Hard: return row.FieldHard;
    case Type_DifficultyBattle::Hell: return row.FieldHell;
    default: return 0;
  }
}
}  // namespace

// The NPC row is asked first; both Initialize overloads null the other row, so the two do not
// compete. Without a row the result is 0.
int32_t GUISelectLvRight::FieldOf(Type_DifficultyBattle d) const {
  if (Npc) return FieldOfRow(*Npc, d);
  if (Portal) return FieldOfRow(*Portal, d);
  return 0;
}

// The row must be stored before UpdateMenuTap, which reads it through FieldOf. The face slots are
// set up just once, as the panel can be initialized again for another row.
void GUISelectLvRight::Initialize(const DBC_Npc* npc, Type_DifficultyBattle level) {
  Portal = nullptr;
  Npc = npc;
  if (!m_MobUICtrl.m_IsInit) m_MobUICtrl.Initialize(MOB_SLOTCNT);
  UpdateMenuTap(level);
}

void GUISelectLvRight::Initialize(const DBC_Npc_Portal* portal, Type_DifficultyBattle level) {
  Npc = nullptr;
  Portal = portal;
  if (!m_MobUICtrl.m_IsInit) m_MobUICtrl.Initialize(MOB_SLOTCNT);
  UpdateMenuTap(level);
}

void GUISelectLvRight::UpdateMenuTap(Type_DifficultyBattle difficulty) {
  // Emptied in place, since the tab manager is handed this same shared list.
  m_MenuTapData->clear();
  if (!Npc && !Portal) {
    GLog::LogWarning("Some Data must settino npc or portal");
    return;
  }
  // A portal's tabs come from the area of its own open field.
  const int32_t openField = Npc ? Npc->OpenFiedID : Portal->OpenFieldID;
  if (const DBC_Map_Area* area = DBC_Map_Area::FirstOfField(openField)) {
    // Clears the block mark on the first three tabs at most; slots of another type are passed
    // over.
    if (GUIMenuTap_Manager* tabs = m_MenuTap.Get())
      for (size_t i = 0; i < tabs->m_UISlots.size() && i < 3; ++i)
        if (auto* tab = dynamic_cast<GUIInfo_LevelScoreTap*>(tabs->m_UISlots[i].Get()))
          if (engine::GameObject* block = tab->m_Block.Get()) block->SetActive(false);
    // One score per difficulty the area allows, in the area's order: 3 stars on Normal, 1 on Hard
    // and no clear on Hell give 3, 1, 0. UpdateData later reads these entries by tab position.
    for (Type_DifficultyBattle d : area->AllowedDifficulties()) m_MenuTapData->push_back(StarScore(FieldOf(d)));
  }
  if (GUIMenuTap_Manager* tabs = m_MenuTap.Get()) {
    // The callback goes in with the first tab selected, then the wanted difficulty is chosen: Hard
    // becomes tab 1. A panel without a tab manager makes the same two steps by calling UpdateData
    // directly.
    tabs->Initialize([this](int tab) { UpdateData(tab); }, m_MenuTapData, 0);
    tabs->UpdateData(static_cast<int>(difficulty) - 1);
  } else {
    UpdateData(0);
    UpdateData(static_cast<int>(difficulty) - 1);
  }
}

void GUISelectLvRight::UpdateData(int tab) {
  // A tab outside 0 to 2 keeps the field loaded before; a tab in range whose field is missing ends
  // in the message box below, with the texts and the lobby's difficulty unchanged.
  if (tab >= 0 && tab < 3) m_Field = DBC_Field::GetById(FieldOf(kOrder[tab]));
  if (!m_Field) {
    if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
      box->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm, std::string("해당 창을 닫고, 다시 시도해주세요"));
    GLog::LogWarning("DBC_Field is Null");
    return;
  }
  const int c = m_MenuTap.Get() ? m_MenuTap.Get()->CurIndex() : tab;
  // The first tab can always start; a later one needs a star on the tab before it. With scores 2,
  // 0, 0, tab 1 reads entry 0 and opens, while tab 2 reads entry 1 and stays closed. The pointer
  // form of any_cast gives null for an entry that is not an int, which also leaves the tab closed.
  m_IsCanStart = c == 0;
  if (c > 0 && static_cast<size_t>(c - 1) < m_MenuTapData->size())
    if (const int* stars = std::any_cast<int>(&(*m_MenuTapData)[static_cast<size_t>(c - 1)])) m_IsCanStart = *stars >= 1;
  // Index 0 is the usable start button, 1 the locked one.
  if (GUIActiveMgr* start = m_StartBtnCtrl.Get()) start->PeekIdxOn(m_IsCanStart ? 0 : 1);
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  SetText(m_ReqAtt, std::to_string(m_Field->ReqPowerPoint));
  // Power equal to the requirement is enough; without player data the text is the one for too
  // little power.
  SetText(m_ReqMessage, Ui(avatar && avatar->CombatPoint >= m_Field->ReqPowerPoint
                               ? Type_UIGameString::EntryStage_Entry_NoBuildUp
                               : Type_UIGameString::EntryStage_Entry_AllBuildUp));
  SetMob_Reward(m_Field);
  SetTexts(*m_Field);
  if (GEntryCommonStageMgr* lobby = Lobby()) lobby->SetDifficulty(static_cast<Type_DifficultyBattle>(tab + 1));
}

void GUISelectLvRight::SetTexts(const DBC_Field& field) {
  SetText(m_LvSuggest, std::to_string(field.MinLevel));
  SetText(m_BPSuggest, std::to_string(field.ReqPowerPoint));
  SetText(m_GuidName, GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::EntryStage_Entry_BattleInfo,
                                                            field.StageConcept()));
  SetText(m_GuidScript, GFormat::Format("{0}\n{1}", field.StageGuide01(), field.StageGuide02()));
  // Uses the same GetFinalVPCount as the check in Accept, so the cost shown is the cost compared.
  SetText(m_ReqVP, std::to_string(GCUtil::GetFinalVPCount(field.VitalPowerCount)));
}

void GUISelectLvRight::FreeRewards() {
  // An index of -1 means no icons are held. The manager is tested because it may already be gone
  // when the panel ends; the index is reset either way, so a second call frees nothing.
  if (m_SlotsIndex != -1 && GItemIconMgr::IsSafe()) GItemIconMgr::Get()->FreeIcon(m_SlotsIndex);
  m_SlotsIndex = -1;
  m_RewardList.clear();
}

void GUISelectLvRight::SetMob_Reward(const DBC_Field* field) {
  if (!field) {
    GLog::LogWarning("DBC_Field is Null");
    return;
  }
  // The old icons must go first: m_SlotsIndex holds a single allocation, and overwriting it would
  // lose the handle needed to free them.
  FreeRewards();
  // Zero marks an unused reward, so ids 11, 0, 13, 0, 0, 0 give the list 11, 13.
  for (int id : {field->GuideRewardItem01, field->GuideRewardItem02, field->GuideRewardItem03, field->GuideRewardItem04,
                 field->GuideRewardItem05, field->GuideRewardItem06})
    if (id != 0) m_RewardList.push_back(id);
  if (engine::GameObject* dummy = m_RewardDummy.Get(); dummy && GItemIconMgr::Get())
    m_SlotsIndex = GItemIconMgr::Get()->AllocIcons(m_RewardList, GItemSlotType::Small, dummy, nullptr);
}

// Does not touch m_Field; SetAutoLevel and AutoSetting follow it with UpdateMenuTap, which loads
// the field through UpdateData.
void GUISelectLvRight::SetDataFromField(int32_t fieldId, Type_DifficultyBattle d) {
  const DBC_Field* field = DBC_Field::GetById(fieldId);
  if (field) SetTexts(*field);
  if (GEntryCommonStageMgr* lobby = Lobby()) lobby->SetDifficulty(d);
  SetMob_Reward(field);
}

// Goes through FieldOf, so it serves a portal row too when no NPC is set.
void GUISelectLvRight::SetDataFromNpc(Type_DifficultyBattle d) { SetDataFromField(FieldOf(d), d); }

void GUISelectLvRight::SetDataFromPotal(Type_DifficultyBattle d) {
  SetDataFromField(Portal ? FieldOfRow(*Portal, d) : 0, d);
}

bool GUISelectLvRight::SetAutoLevel(int32_t /*fieldId*/, Type_DifficultyBattle d) {
  SetDataFromNpc(d);
  UpdateMenuTap(d);
  return true;
}

void GUISelectLvRight::UpdateMonster(const DBC_Field* field) {
  m_MobLists.clear();
  if (field)
    for (int32_t id : {field->GuideMonster01, field->GuideMonster02, field->GuideMonster03, field->GuideMonster04,
                       field->GuideMonster05})
      if (id != 0) m_MobLists.emplace_back(id);
  // Repeated here so that faces can be shown even if neither Initialize has run yet.
  if (!m_MobUICtrl.m_IsInit) m_MobUICtrl.Initialize(MOB_SLOTCNT);
  engine::Grid* grid = m_MobGrid.Get();
  if (!grid) {
    m_MobUICtrl.Close();  // a panel without the grid shows no faces
    return;
  }
  m_MobUICtrl.Show(m_MobLists, GUIPrefab_Ctrl::GetPath(GUIPrefab_Base::eType::Face_Mob_SmallSquare),
                   grid->gameObject(), true);
}

void GUISelectLvRight::AutoSetting() {
  const Type_DifficultyBattle d =
      GAutoPlayMgr::IsSafe() ? GAutoPlayMgr::Get()->GetNextRandomDifficulty() : Type_DifficultyBattle::Normal;
  // Looks the field up before changing anything: a difficulty the row has no field for leaves the
  // panel as it was.
  if (DBC_Field::GetById(FieldOf(d))) {
    SetDataFromNpc(d);
    UpdateMenuTap(d);
  } else {
    GLog::LogWarning("This NPC or Potal's ClearInfo is NULL");
  }
}

void GUISelectLvRight::Accept() {
  if (!m_Field) return;
  const GPlayerData* avatar = GAvatar::FindPlayerData();
  // Missing player data is handled like too little VP. Passing this test also guarantees the
  // avatar pointer used by the raid level check below.
  if (!avatar || avatar->Vp < GCUtil::GetFinalVPCount(m_Field->VitalPowerCount)) {
    if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
      box->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
                Type_UIGameString::EntryStage_Entry_VitalPower_PopUp,
                [] { GCUtil::MoveShop(Type_ShopTab::Expendable); });
    return;
  }
  GEntryCommonStageMgr* lobby = Lobby();
  if (!lobby) return;
  if (lobby->LeaderEntryMode() == eModeType::RaidField) {
    const DBC_Field* field = DBC_Field::GetById(lobby->GetCurFieldID());
    if (!field) {
      GLog::LogWarning("Field Error");
      return;
    }
    GEntryRaidMgr* raid = GEntryRaidMgr::Get();
    // With a limit of 3, a count of 2 passes and 3 stops here. Without raid info the count is not
    // checked on this side.
    if (const NDStageModeRaid* info = raid ? raid->GetInfo() : nullptr)
      for (const NDRaidInfo& r : info->Raids)
        if (r.FieldId == field->ID) {
          // Today's entries already reach the limit: the server would refuse.
          if (r.Count >= field->EnterCount) {
            GLog::LogWarning("Count is not Over");
            if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
              box->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm, GUtil::FindErrorMsg(203076));
            return;
          }
          break;
        }
    // The required level itself is enough: for 30, a level 29 player stops here and a level 30
    // player goes on.
    if (raid)
      for (const DBC_Mode_Raid* row : raid->TableInfos)
        if (row && row->FieldID == m_Field->ID) {
          if (row->ReqLevel > avatar->Level) {
            GLog::LogWarning("Lv is not enough");
            return;
          }
          break;
        }
  }
  lobby->Send_Ready();
  // The popup waits for the lobby's next update, as GUISelectLvPopup closes itself when it paints
  // without one.
  lobby->UpdateAct = [this] { CallPopUpUI(); };
}

void GUISelectLvRight::CallPopUpUI() {
  if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIEntryCommonPopUpWindow>();
}

void GUISelectLvRight::OnAcceptFailed() {
  if (m_MenuTapData->empty() || m_IsCanStart) return;
  const int c = m_MenuTap.Get() ? m_MenuTap.Get()->CurIndex() : 0;
  if (c == 0) return;
  // Names the difficulty to clear first, one below the chosen tab: Normal for tab 1, Hard for tab
  // 2.
  const std::string before = c == 1 ? Ui(Type_UIGameString::EntryStage_Entry_Normal)
                             : c == 2 ? Ui(Type_UIGameString::EntryStage_Entry_Hard)
                                      : std::string();
  if (GUtil_MessageBox* box = GUtil_MessageBox::Get())
    box->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm,
              GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::EntryStage_Entry_ModeOpen_PopUp, before));
}

void GUISelectLvRight::On_Stronger() {
  GUIMgr::OpenIfSafe<GUIWndCharacterFlag>([](GUIWndCharacterFlag& w) { w.Begin(PrefabName::Char_Equipment); });
}

void GUISelectLvRight::End() {
  // The list is emptied rather than released, because other methods dereference the pointer
  // without a test.
  m_MenuTapData->clear();
  m_MobUICtrl.Close();
  m_MobLists.clear();
  FreeRewards();
  // With no field, Accept returns at once.
  m_Field = nullptr;
  Npc = nullptr;
  Portal = nullptr;
}
