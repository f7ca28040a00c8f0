/*
 * Starts, stops and feeds the field auto play, while the state machine in m_StateCtrl does the
 * stepping. StartAutoPlay resets the run's data and enters the first state; Update then advances
 * the machine until StopAutoPlay puts it back to None, which is also what IsStart reads. In
 * between, the manager holds what a run needs: the listed NPC groups and the selected one, the
 * allowed difficulties and the drawn one, and the end reason kept until ShowEndType.
 */
#include "combat/auto/GAutoPlayMgr.h"

#include <algorithm>

#include "combat/GCombatWindows.h"
#include "combat/auto/GAutoSpellAiMgr.h"
#include "combat/auto/states/GGAutoPlayStateBase.h"
#include "core/GLog.h"
#include "player/GUtil_Content.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "core/GUtil_Random.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Npc.h"
#include "player/GDataWindows.h"
#include "player/GUserDataMgr.h"
#include "stage/GStageWindows.h"
#include "startup/GMainModeMgr.h"
#include "world/avatar/GAvatar.h"

namespace {

void StopAvatar() {
  if (!GAvatar::IsCreated()) return;
  GAvatar* avatar = GAvatar::Get();
  avatar->MoveStop(avatar->GetPos(), true);
}

// Start and stop both go through here so that the pause and its release carry the same name.
void PauseNotices(bool pause) { GDataWindows::Get().PauseNotices("GAutoPlayMgr", pause); }

struct EndMessage {
  Type_UIGameString battleText;
  Type_UIGameString trainText;
  const char* title;
  MessageBoxType box;
  void (*confirm)();
};

// The rows must follow the order of GAutoPlayEndType from value 1 on, because the value minus one
// is the index: NotEnoughVP is 2 and gives row 1, the energy text with the VP shop. None gives -1
// and so null. A new end type needs both a row and a higher bound in the check below.
const EndMessage* EndMessageOf(GAutoPlayEndType type) {
  using S = Type_UIGameString;
  static const EndMessage kMessages[] = {
      {S::OpenFieldHUD_PopUp_AutoPlay_FiveTimesDone, S::Mode_Train_BattleRepeat_FiveTimesDone, "확인",
       MessageBoxType::Only_OK, nullptr},
      {S::OpenFieldHUD_PopUp_AutoPlay_EnergyLack, S::Mode_Train_BattleRepeat_EnergyLack, "경고",
       MessageBoxType::OK_Cancel, &GUtil::OpenVPShop},
      {S::OpenFieldHUD_PopUp_AutoPlay_CrystalLack, S::Mode_Train_BattleRepeat_CrystalLack, "경고",
       MessageBoxType::OK_Cancel, &GUtil::OpenCrystalShop},
      {S::OpenFieldHUD_PopUp_AutoPlay_DenaLack, S::Mode_Train_BattleRepeat_DenaLack, "경고", MessageBoxType::OK_Cancel,
       &GUtil::OpenDenaShop},
      {S::OpenFieldHUD_PopUp_AutoPlayFail, S::Mode_Train_BattleRepeat_PopUp_Fail, "경고", MessageBoxType::Only_OK,
       nullptr},
  };
  const int32_t index = static_cast<int32_t>(type) - 1;
  return index >= 0 && index < 5 ? &kMessages[index] : nullptr;
}

}  // namespace

// Only Normal is allowed at first. Allowed and GetNpcList read this map, so Hard and Hell stay out
// of the draw until their entries are switched on.
void GAutoPlayMgr::OnCreateInstance() {
  m_StateCtrl.Init(this);
  m_SelectDiff = {{Type_DifficultyBattle::Normal, true},
                  {Type_DifficultyBattle::Hard, false},
                  {Type_DifficultyBattle::Hell, false}};
}

void GAutoPlayMgr::OnDestroyInstance() {
  m_StateCtrl.Clear();
  GSingletoneByComponent::OnDestroyInstance();
}

void GAutoPlayMgr::Update() { m_StateCtrl.Update(); }

void GAutoPlayMgr::StartAutoPlay(GAutoPlayType Flags, GAutoPlayMode Mode, bool isAutoRevive) {
  // The mode first: a refused start changes nothing (the notices stay free).
  const eModeType mode = GMainModeMgr::Get()->GetCurrentMode();
  if (mode != eModeType::OpenField) {
    GLog::LogWarning("can start only in the openfield. {0}", mode);
    return;
  }
  PauseNotices(true);
  StopAvatar();
  M_Is_FirstStart = true;
  // Drops the selection of an earlier run, which GetNpcList would otherwise return when no group
  // is in range.
  m_SelectNpc.reset();
  m_PlayMode = Mode;
  GAutoSpellAiMgr::Get()->AutoStart();
  IsAutoRevive = isAutoRevive;
  m_Flags = Flags;
  SetCurRepeatCount();
  m_StateCtrl.Change(Mode == GAutoPlayMode::TrainField ? eGAutoPlayState::TrainStay : eGAutoPlayState::OpenFieldStay);
  // Comes after the state change because the listeners are told IsStart, which reads the machine.
  RefreshButton();
}

void GAutoPlayMgr::StopAutoPlay() {
  if (!IsStart()) return;
  PauseNotices(false);
  StopAvatar();
  // Must be asked before the change to None, after which the machine no longer tells that a stage
  // entry was under way.
  if (GetCurrentState() == eGAutoPlayState::StageSelect) GStageWindows::Get().StopStageEntryAuto();
  m_StateCtrl.Change(eGAutoPlayState::None);
  M_Is_FirstStart = false;
  m_SelectNpc.reset();
  if (GCombatWindows::Get().StopAutoPlayWindow()) {
    RefreshButton();
    IsAutoRevive = false;
  }
}

void GAutoPlayMgr::OnModeChangeType(eGAutoPlayState state) {
  // Taken before the change, since afterwards GetCurrentState no longer gives the state being
  // left.
  m_OldState = GetCurrentState();
  m_StateCtrl.Change(state);
}

eGAutoPlayState GAutoPlayMgr::GetOldState() const {
  return m_OldState != eGAutoPlayState::None ? m_OldState : GetCurrentState();
}

void GAutoPlayMgr::OnModeChange(eModeType modeType) {
  if (auto* state = m_StateCtrl.GetCurrentState<GGAutoPlayStateBase>()) state->OnModeChange(modeType);
}

// The range shrinks to each closer group found, so one pass finds the nearest: groups at 15, 18
// and 9 units lower the limit from 20 to 15, skip the second, then take the third. The comparison
// is strict, so a group at exactly 20 units is out and the first of two equally near ones wins.
// With no avatar or no group in range, the earlier selection comes back unchanged, and it may be
// null.
std::shared_ptr<GAutoPlayMgr::GOpenFieldNpcGroup> GAutoPlayMgr::GetNpcList() {
  if (!GAvatar::IsCreated()) return m_SelectNpc;
  const engine::Vector3 from = GAvatar::Get()->GetPos();
  float limit = kGroupRange;
  bool selected = false;
  for (const std::shared_ptr<GOpenFieldNpcGroup>& group : m_OpenFieldNpcGroupList) {
    const DBC_Npc* row = DBC_Npc::GetById(group->m_NpcID);
    if (!row || !row->MonsterBook) continue;
    const float distance = engine::Vector3::Distance(from, group->m_Position);
    if (distance < limit) {
      m_SelectNpc = group;
      limit = distance;
      selected = true;
    }
  }
  if (selected) {
    const DBC_Npc* row = DBC_Npc::GetById(m_SelectNpc->m_NpcID);
    GUserDataMgr* user = GUserDataMgr::Get();
    auto allowed = [&](Type_DifficultyBattle d) {
      auto it = m_SelectDiff.find(d);
      return it != m_SelectDiff.end() && it->second;
    };
    // Normal needs no earlier clear, Hard needs clear info for the row's FieldNormal, and Hell for
    // its FieldHard. With only Hard allowed and the normal field not cleared, the result is false.
    // The group is shared with the list, so its entry there shows the same value.
    m_SelectNpc->m_IsCanDiffMode = true;
    m_SelectNpc->m_IsCanDiffMode =
        allowed(Type_DifficultyBattle::Normal) ||
        (allowed(Type_DifficultyBattle::Hard) && user->GetStageClearInfo(row->FieldNormal) != nullptr) ||
        (allowed(Type_DifficultyBattle::Hell) && user->GetStageClearInfo(row->FieldHard) != nullptr);
  }
  return m_SelectNpc;
}

// Repeated ids are not merged; each accepted call adds another group, so the list has to be
// cleared before it is filled anew.
void GAutoPlayMgr::AddOpenFieldNpcGroup(int32_t id, const engine::Vector3& position) {
  const DBC_Npc* row = DBC_Npc::GetById(id);
  if (!row || !row->MonsterBook) return;
  auto group = std::make_shared<GOpenFieldNpcGroup>();
  group->m_NpcID = id;
  group->m_Position = position;
  m_OpenFieldNpcGroupList.push_back(std::move(group));
}

std::vector<Type_DifficultyBattle> GAutoPlayMgr::Allowed(const std::vector<Type_DifficultyBattle>& except) const {
  std::vector<Type_DifficultyBattle> list;
  for (const auto& [difficulty, on] : m_SelectDiff)
    if (on && std::find(except.begin(), except.end(), difficulty) == except.end()) list.push_back(difficulty);
  return list;
}

void GAutoPlayMgr::SetRandomDifficulty(const std::vector<Type_DifficultyBattle>& except) {
  const std::vector<Type_DifficultyBattle> list = Allowed(except);
  // The list size is the upper bound of the draw, so the index is valid only as long as Random
  // leaves that bound out. The empty list is handled first because it has nothing to index.
  m_NextStageRandomDifficulty =
      list.empty() ? Type_DifficultyBattle::None
                   : list[static_cast<size_t>(GUtil::Random(0, static_cast<int>(list.size())))];
}

bool GAutoPlayMgr::HasDifficultyToDraw(const std::vector<Type_DifficultyBattle>& except) const {
  return !Allowed(except).empty();
}

void GAutoPlayMgr::ShowEndType() {
  const GAutoPlayEndType type = m_EndType;
  // Forgotten before the box is shown, so a second call does not repeat the message.
  m_EndType = GAutoPlayEndType::None;
  const EndMessage* message = EndMessageOf(type);
  if (!message) return;
  const Type_UIGameString text = m_PlayMode == GAutoPlayMode::TrainField ? message->trainText : message->battleText;
  GUtil_MessageBox::Action confirm;
  if (message->confirm) confirm = message->confirm;
  GUtil_MessageBox::Get()->Show(message->box, message->title, GLocalizeMgr::Get()->FormatByUIString(text), confirm);
}

void GAutoPlayMgr::SetStartReadyCount(int32_t time) { GCombatWindows::Get().SetAutoPlayReadyCount(time); }

void GAutoPlayMgr::ForceClosePopupDiactive() { GCombatWindows::Get().CloseAutoPlayPopups(); }

void GAutoPlayMgr::RefreshButton() {
  if (!m_ButtonEvent.empty()) m_ButtonEvent.Invoke(IsStart());
}

bool GAutoPlayMgr::IsVPShort(const DBC_Field& field) const {
  GUserDataMgr* user = GUserDataMgr::Get();
  // Having exactly the needed amount is enough: with a final need of 10, a VP of 9 is short and 10
  // is not. Without user data the answer is false.
  return user && user->VP < GUtil::GetFinalVPCount(field.VitalPowerCount);
}

void GAutoPlayMgr::ShowWindow(bool show, GAutoPlayDisplayType displayType, GAutoPlayMode mode, bool activeCollider) {
  if (!GCombatWindows::Get().ShowAutoPlay(AutoPlayWindowArgs{show, displayType, mode, activeCollider}))
    GLog::LogWarning("[GUIRepeatBattle]Component is not found");
}
