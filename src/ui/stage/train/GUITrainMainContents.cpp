/*
 * Runs the body of the training window: choosing a floor, showing its rewards and starting its
 * battle. onShow works out the player's progress, builds the 3D set and fills the top box; the
 * move handlers free the reward icons, move the 3D view and fill the box again. m_SelectNumber is
 * the chosen index in m_TrainFields and m_MaxClear the first uncleared one, and comparing them
 * decides what is shown and what may start. A battle passes through the entry wait window, whose
 * callback sends the join packet.
 */
#include "ui/stage/train/GUITrainMainContents.h"

#include <algorithm>
#include <memory>

#include "combat/auto/GAutoPlayMgr.h"
#include "combat/auto/GAutoPlayType.h"
#include "core/GLog.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/types/Type_Field.h"
#include "masterdata/types/Type_Mode.h"
#include "masterdata/types/Type_ShopTab.h"
#include "masterdata/types/Type_UIGameString.h"
#include "net/GTCPSender.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/RankType.h"
#include "player/social/GRankMgr.h"
#include "player/GUserDataMgr.h"
#include "startup/GGlobalPool.h"
#include "startup/GPathUtil.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/framework/PrefabName.h"
#include "ui/stage/train/GTrainModeRenderInfo.h"
#include "ui/stage/entry/GUIEntryWaitWindow.h"
#include "ui/stage/train/GUITrainReward.h"
#include "ui/widgets/itemslot/GItemIconMgr.h"
#include "ui/widgets/itemslot/GItemSlotType.h"
#include "ui/widgets/GUIActiveMgr.h"
#include "ui/widgets/GUIKavraFont.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr const char* kCharacterWindow = "GUIWndCharacterFlag";
constexpr const char* kDeckWindow = "GUICardDeck_MainWindow";
constexpr const char* kRewardPopup = "GUIWndRankTrain_Popup";
constexpr const char* kTrainWindow = "GUIWindowTrainMode";

bool AutoPlayRuns() { return GAutoPlayMgr::IsRunning(); }

std::string Ui(Type_UIGameString id) { return GLocalizeMgr::Get()->FormatByUIString(id); }

}  // namespace

void GUITrainMainContents::onInitialize() {
  GUIWndBase::onInitialize();
  if (GUITrain* slot = m_SlotInfo.Get()) slot->Initialize();
  m_TrainFields = TrainFields();
  // Counts as closed until onShow, so an earlier OnEnable does not build the 3D set.
  m_IsClose = true;
}

std::vector<const DBC_Field*> GUITrainMainContents::TrainFields() {
  return DBC_Field::Select(
      [](const DBC_Field& f) { return f.FieldType == static_cast<int32_t>(Type_Field::TrainField); });
}

const DBC_Field* GUITrainMainContents::FloorOfLastStart() {
  const std::vector<const DBC_Field*> floors = TrainFields();
  // Without floors the upper bound below would be -1, and std::clamp is undefined when it lies
  // under the lower one.
  if (floors.empty()) return nullptr;
  return floors[static_cast<size_t>(std::clamp(m_LastIndex, 0, static_cast<int>(floors.size()) - 1))];
}

void GUITrainMainContents::onShow(const ObjectArray& Param) {
  m_IsClose = false;
  GUIWndBase::onShow(Param);
  // Has to come first: the 3D set and the top box both use the floor selected here.
  CheckClearField();
  StartTrain3D(m_SelectNumber);
  UpdateTopBox();
  // Shown counting from 1. With 10 floors all cleared, m_MaxClear is 10, is held to index 9 and
  // shows as 10.
  if (GUIKavraFont* current = m_CurrentSlot.Get())
    current->SetText(Type_UIGameString::Mode_Train_Main_TrainStage, std::min(m_MaxClear, std::max(LastFloor(), 0)) + 1);
  if (GUITrainReward* reward = m_Reward.Get()) reward->Begin();
}

void GUITrainMainContents::onClose() {
  // Set before the base call, so if closing disables this object, OnDisable leaves the teardown to
  // the lines below.
  m_IsClose = true;
  GUIWndBase::onClose();
  EndTrain3D();
  ItemSlotFree();
}

void GUITrainMainContents::OnDestroy() {
  // Covers a window destroyed without onClose; after one it finds empty references and does
  // nothing.
  EndTrain3D();
  GUIWndBase::OnDestroy();
}

void GUITrainMainContents::OnEnable() {
  GUIWndBase::OnEnable();
  if (m_IsClose) {
    if (engine::GameObject* parent = m_ObjParEmpty.Get()) {
      parent->SetActive(false);
      parent->SetActive(true);
    }
    return;
  }
  // OnDisable took the set down while the window was still open, so it is built again at the
  // chosen floor.
  StartTrain3D(m_SelectNumber);
}

void GUITrainMainContents::OnDisable() {
  if (!m_IsClose) EndTrain3D();
  GUIWndBase::OnDisable();
}

void GUITrainMainContents::CheckClearField() {
  GUserDataMgr* user = GUserDataMgr::Get();
  const int count = static_cast<int>(m_TrainFields.size());
  // Progress is the unbroken run of clears from the first floor. With 0 to 3 cleared it is 4, even
  // if a later floor has a record; with all cleared it stays at the count, one past the last
  // index.
  m_MaxClear = count;
  for (int i = 0; i < count; ++i)
    if (!user || !user->GetStageClearInfo(m_TrainFields[static_cast<size_t>(i)]->ID)) {
      m_MaxClear = i;
      break;
    }
  // During auto play the window returns to the floor last started, not to the first uncleared one.
  int chosen = AutoPlayRuns() ? m_LastIndex : m_MaxClear;
  chosen = std::clamp(chosen, 0, std::max(count - 1, 0));  // all cleared: the last floor
  m_SelectNumber = m_CurFieldIndex = chosen;
}

GUITrain::eState GUITrainMainContents::GetState() const {
  // With m_MaxClear at 4, floor 3 is Clear, 4 is Current and 5 is NotClear. Once all are cleared,
  // no valid index is Current.
  if (m_SelectNumber == m_MaxClear) return GUITrain::eState::Current;
  return m_SelectNumber < m_MaxClear ? GUITrain::eState::Clear : GUITrain::eState::NotClear;
}

const DBC_Field* GUITrainMainContents::GetCurrentSelectField() const {
  if (m_SelectNumber >= 0 && m_SelectNumber < static_cast<int>(m_TrainFields.size()))
    if (const DBC_Field* field = m_TrainFields[static_cast<size_t>(m_SelectNumber)]) return field;
  GLog::LogWarning("[Mode_Train]SelectField Error");
  return nullptr;
}

void GUITrainMainContents::UpdateTopBox() {
  const DBC_Field* field = GetCurrentSelectField();
  if (!field) {
    GLog::LogWarning("Cur Field Is none. Field Index : {0}", m_CurFieldIndex);
    return;
  }
  if (GUIKavraFont* vp = m_ReqVP.Get())
    vp->SetText(Type_UIGameString::Mode_Train_Main_BTN_VitalLimit, GCUtil::GetFinalVPCount(field->VitalPowerCount));
  if (GUITrain* slot = m_SlotInfo.Get()) slot->SetData(*field, GetState());
  const GPlayerData* me = GAvatar::FindPlayerData();
  int32_t item = 0, count = 0;
  // Without player data the job is 0, which falls to the default: a warning, with item and count
  // left at 0.
  switch (me ? me->Job : 0) {
    case 1: item = field->OnceReward_Warrior, count = field->OnceRewardCount_Warrior; break;
    case 2: item = field->OnceReward_Magician, count = field->OnceRewardCount_Magician; break;
    case 3: item = field->OnceReward_Assassin, count = field->OnceRewardCount_Assassin; break;
    default: GLog::LogWarning("Job Failed"); break;
  }
  GItemIconMgr* icons = GItemIconMgr::Get();
  // Both keys are overwritten here, so the icons of the floor shown before must already be freed.
  // The move handlers call ItemSlotFree first for this, and onClose does it for the next onShow.
  m_FirstKey = icons->AllocIcon(item, GItemSlotType::Medium, m_FirstRewardItem.Get(), count);
  const std::vector<int> clear = {field->GuideRewardItem01, field->GuideRewardItem02};
  m_ClearKey = icons->AllocIcons(clear, GItemSlotType::Medium, m_ClearRewardItem.Get(), nullptr);
  if (engine::GameObject* got = m_GotFirstReward.Get()) got->SetActive(m_SelectNumber < m_MaxClear);
  GUIActiveMgr* left = m_Left.Get();
  GUIActiveMgr* right = m_Right.Get();
  // Both sides are reset first, then the one at the end of the range is switched. With a single
  // floor the first branch wins and only m_Left changes.
  if (left) left->PeekIdxOn(0);
  if (right) right->PeekIdxOn(0);
  if (m_SelectNumber == 0) {
    if (left) left->PeekIdxOn(1);
  } else if (m_SelectNumber == LastFloor()) {
    if (right) right->PeekIdxOn(1);
  }
}

void GUITrainMainContents::ItemSlotFree() {
  if (GItemIconMgr::IsSafe()) {
    if (m_FirstKey != -1) GItemIconMgr::Get()->FreeIcon(m_FirstKey);
    if (m_ClearKey != -1) GItemIconMgr::Get()->FreeIcon(m_ClearKey);
  }
  // -1 marks a key as holding no icons, so a second call frees nothing.
  m_FirstKey = m_ClearKey = -1;
}

void GUITrainMainContents::ShowFloor(int index) {
  m_SelectNumber = index;
  UpdateTopBox();
}

void GUITrainMainContents::OnMoveToward() {
  if (m_SelectNumber >= LastFloor()) return;
  ItemSlotFree();
  GTrainModeRenderInfo* view = m_TrainScript.Get();
  // The view's own index is taken as the new selection, which keeps the box and the 3D set on the
  // same floor. Without a view the selection moves by itself.
  ShowFloor(view ? view->MoveToward() : m_SelectNumber + 1);
}

void GUITrainMainContents::OnMoveBackward() {
  if (m_SelectNumber <= 0) return;
  ItemSlotFree();
  GTrainModeRenderInfo* view = m_TrainScript.Get();
  ShowFloor(view ? view->MoveBackword() : m_SelectNumber - 1);
}

void GUITrainMainContents::OnMoveCurrent() {
  ItemSlotFree();
  // With all 10 floors cleared, m_MaxClear is 10 and is held to the last index, 9.
  const int current = std::clamp(m_MaxClear, 0, std::max(LastFloor(), 0));
  GTrainModeRenderInfo* view = m_TrainScript.Get();
  ShowFloor(view ? view->MoveToIndex(current) : current);
}

void GUITrainMainContents::MoveToVPShop() { GCUtil::MoveShop(Type_ShopTab::Expendable); }

void GUITrainMainContents::On_StartBattle() {
  const DBC_Field* field = GetCurrentSelectField();
  if (!field) return;
  const GPlayerData* me = GAvatar::FindPlayerData();
  // Missing player data counts as no vital power. This check comes before the floor check, so a
  // player short of both sees the shop prompt.
  if ((me ? me->Vp : 0) < GCUtil::GetFinalVPCount(field->VitalPowerCount)) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::OK_Cancel, Type_UIGameString::Warning,
                                  Ui(Type_UIGameString::EntryStage_Entry_VitalPower_PopUp),
                                  [] { GCUtil::MoveShop(Type_ShopTab::Expendable); });
    return;
  }
  // The first uncleared floor itself may be started; only those beyond it are refused.
  if (m_SelectNumber > m_MaxClear) {
    GUtil_MessageBox::Get()->Show(
        MessageBoxType::Only_OK, Type_UIGameString::Confirm,
        GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Contents_Train_StageOpen_PopUp, field->TrainNumber - 1));
    return;
  }
  GUIMgr* ui = GUIMgr::Get();
  GUIEntryWaitWindow* wait =
      ui ? ui->OpenUI<GUIEntryWaitWindow>([id = field->ID](GUIEntryWaitWindow& w) { w.Begin(id, Type_Mode::Train); })
         : nullptr;
  if (wait)
    wait->AddStartCallBack([self = engine::Ref<GUITrainMainContents>(this)] {
      // The wait may outlast this body, so the reference is asked again and nothing is sent if it
      // is empty.
      if (GUITrainMainContents* body = self.Get()) body->SendStartPacket();
    });
}

void GUITrainMainContents::SendStartPacket() {
  const DBC_Field* field = GetCurrentSelectField();
  // The field and the index are both read before the window is closed. The index is what
  // CheckClearField selects during auto play.
  m_LastIndex = m_SelectNumber;
  if (GUIMgr* ui = GUIMgr::Get()) ui->CloseUIByName(kTrainWindow, false);
  if (field) GTCPSender::JoinStageModeTrain(field->ID);
}

void GUITrainMainContents::On_RepeatBattle() {
  if (GAvatar::IsCreated() && GAvatar::Get()->HasParty()) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, std::string("확인"),
                                  Ui(Type_UIGameString::Mode_Train_BattleRepeat_PopUp_Party));
    return;
  }
  if (m_SelectNumber <= m_MaxClear) {
    GAutoPlayMgr::Get()->ShowWindow(true, GAutoPlayDisplayType::TrainField_Popup, GAutoPlayMode::TrainField, true);
    return;
  }
  const DBC_Field* field = GetCurrentSelectField();
  GUtil_MessageBox::Get()->Show(
      MessageBoxType::Only_OK, Type_UIGameString::Confirm,
      GLocalizeMgr::Get()->FormatByUIString(Type_UIGameString::Contents_Train_StageOpen_PopUp,
                                            field ? field->TrainNumber - 1 : 0));
}

void GUITrainMainContents::On_CharacterInfo() { GUIMgr::FadeUIOf(kCharacterWindow, {std::any(PrefabName::Char_Equipment)}); }

void GUITrainMainContents::On_CardInfo() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUIByName(kDeckWindow, {});
}

void GUITrainMainContents::On_TrainReward() {
  if (GUIMgr* ui = GUIMgr::Get()) ui->ShowUIByName(kRewardPopup, {});
}

void GUITrainMainContents::On_TrainRanking() {
  if (GRankMgr* ranks = GRankMgr::Get()) ranks->OpenRankingWindows(RankType::Train);
}

void GUITrainMainContents::StartTrain3D(int index) {
  // onShow and OnEnable may both ask for the set; the second call keeps the one already there and
  // ignores its index.
  if (m_Train3D.Get()) return;
  engine::GameObject* parent = engine::GameObject::Create("TrainSetParent");
  GPathUtil* paths = GPathUtil::Get();
  GGlobalPool* pool = GGlobalPool::Get();
  engine::GameObject* set = paths && pool ? pool->AllocItem(paths->BuildUI3dResPath(kSetTemplate), parent->transform()) : nullptr;
  if (!set) {
    GLog::LogWarning("TargetObj is Null");
    // The parent is not stored yet, so EndTrain3D could not find it and it has to be destroyed
    // here.
    engine::Object::Destroy(parent);
    return;
  }
  // Stored before the view is looked up, so a set without a view is still given back by
  // EndTrain3D.
  m_ObjParEmpty.Reset(parent);
  m_Train3D.Reset(set);
  parent->transform()->SetPosition({0, kSetHeight, 0});
  GTrainModeRenderInfo* view = set->GetComponentInChildren<GTrainModeRenderInfo>(true);
  if (!view) {
    GLog::LogWarning("GTrainModeRenderInfo is Null");
    return;
  }
  m_TrainScript.Reset(view);
  view->Initalize(index);
}

void GUITrainMainContents::EndTrain3D() {
  // The order matters: the rooms return to their own pool, then the set to the global pool, and
  // only then is the parent destroyed, since it would take along what still hangs under it.
  if (GTrainModeRenderInfo* view = m_TrainScript.Get()) view->ReleaseRooms();
  if (engine::GameObject* set = m_Train3D.Get())
    if (GGlobalPool::IsSafe()) GGlobalPool::Get()->FreeItem(set);
  if (engine::GameObject* parent = m_ObjParEmpty.Get()) engine::Object::Destroy(parent);
  m_TrainScript.Reset();
  m_Train3D.Reset();
  m_ObjParEmpty.Reset();
}
