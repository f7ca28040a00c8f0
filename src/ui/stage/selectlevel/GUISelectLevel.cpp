/*
 * Takes the stage entry's arguments, hands them to the lobby and both panels, and runs the
 * automatic entry. onShow gets them from a stored ShowWith record or from the untyped list, and
 * Begin picks the NPC or the portal overload of Initialize. An automatic entry goes on from there
 * in steps: AutoEntry sends ready, the lobby's UpdateAct calls AutoReadyRecv, and the
 * AutoEntryField coroutine waits and sends start. m_AutoStop is checked at the last two steps, so
 * a stop works before, during or after the wait's start.
 */
#include "ui/stage/reward/GUIStageEnterReward.h"
#include "ui/stage/selectlevel/GUISelectLevel.h"

#include <any>
#include <utility>

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/tables/DBC_Npc_Portal.h"
#include "stage/entry/GEntryCommonStageMgr.h"
#include "ui/stage/selectlevel/GUISelectLvLeft.h"
#include "ui/stage/selectlevel/GUISelectLvRight.h"

namespace {

GEntryCommonStageMgr* Lobby() { return GEntryCommonStageMgr::Get(); }

// Reads one value of the list, falling back when it is missing or of another type. std::any_cast
// matches the exact type only, so numbers are also tried as int, float and double: an int 3 read
// as float gives 3.0f, and an int 1 read as bool gives true.
template <class T>
T Read(const ObjectArray& p, size_t i, T fallback) {
  if (i >= p.size()) return fallback;
  if (const T* v = std::any_cast<T>(&p[i])) return *v;
  if constexpr (std::is_arithmetic_v<T>) {
    if (const int* v = std::any_cast<int>(&p[i])) return static_cast<T>(*v);
    if (const float* v = std::any_cast<float>(&p[i])) return static_cast<T>(*v);
    if (const double* v = std::any_cast<double>(&p[i])) return static_cast<T>(*v);
  }
  return fallback;
}

template <class E>
E ReadEnum(const ObjectArray& p, size_t i, E fallback) {
  if (i >= p.size()) return fallback;
  if (const E* v = std::any_cast<E>(&p[i])) return *v;
  if (const int* v = std::any_cast<int>(&p[i])) return static_cast<E>(*v);
  return fallback;
}

// A pointer to const and a plain pointer are different types to std::any, so both are tried.
template <class Row>
const Row* RowOf(const std::any& a) {
  if (const Row* const* r = std::any_cast<const Row*>(&a)) return *r;
  if (Row* const* r = std::any_cast<Row*>(&a)) return *r;
  return nullptr;
}

}  // namespace

void GUISelectLevel::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  if (m_ShowWith) {
    // The exchange empties m_ShowWith and puts the mode back to BattleField, so the record serves
    // one show and the next one reads its list again.
    const StageEntryArgs args = *std::exchange(m_ShowWith, std::nullopt);
    Begin(args, std::exchange(m_ShowMode, eModeType::BattleField));
    return;
  }
  StageEntryArgs args;
  args.autoEntry = Read<bool>(Param, 1, false);
  args.autoEntryWait = Read<float>(Param, 2, 0.0f);
  args.difficulty = ReadEnum<Type_DifficultyBattle>(Param, 3, Type_DifficultyBattle::Normal);
  args.fixedLevel = Read<bool>(Param, 4, false);
  const auto mode = ReadEnum<eModeType>(Param, 5, eModeType::BattleField);
  // An empty list still goes to Begin with neither row, and Initialize then logs and returns. A
  // first entry that is neither row type ends here, before the lobby or the panels are touched.
  if (!Param.empty()) {
    args.npc = RowOf<DBC_Npc>(Param[0]);
    if (!args.npc) args.portal = RowOf<DBC_Npc_Portal>(Param[0]);
    if (!args.npc && !args.portal) {
      m_AutoStop = false;
      GLog::LogWarning("All Target Npc, Portal Cast Failed.");
      return;
    }
  }
  Begin(args, mode);
}

void GUISelectLevel::Begin(const StageEntryArgs& args, eModeType mode) {
  // Clears a stop left from an earlier entry, which would otherwise block this one.
  m_AutoStop = false;
  // The NPC wins when both rows are set.
  if (args.portal && !args.npc) {
    Initialize(args.portal, args.autoEntry, args.autoEntryWait, args.difficulty, args.fixedLevel, mode);
    return;
  }
  Initialize(args.npc, args.autoEntry, args.autoEntryWait, args.difficulty, args.fixedLevel, mode);
}

void GUISelectLevel::Initialize(const DBC_Npc* npc, bool isAuto, float autoWaitTime, Type_DifficultyBattle level,
                                bool, eModeType mode) {
  if (!npc) {
    GLog::LogWarning("Npc Data is null");
    return;
  }
  Potal = nullptr;
  Npc = npc;
  // The leader is set before the left panel is filled, because that panel adds its companions to
  // the same lobby.
  if (GEntryCommonStageMgr* lobby = Lobby()) lobby->InitLeader(npc, mode);
  if (GUISelectLvLeft* left = m_Left.Get()) left->Initialize(npc);
  if (GUISelectLvRight* right = m_Right.Get()) right->Initialize(npc, level);
  if (GUIStageEnterReward* reward = m_EnterReward.Get()) {
    // Turned on again here because the portal overload hides it.
    reward->gameObject()->SetActive(true);
    reward->Begin(npc->ID);
  }
  // Stored ahead of AutoEntry, since the coroutine reads it when its wait begins.
  m_AutoWaitTime = autoWaitTime;
  if (isAuto) AutoEntry();
}

void GUISelectLevel::Initialize(const DBC_Npc_Portal* portal, bool isAuto, float autoWaitTime,
                                Type_DifficultyBattle level, bool, eModeType mode) {
  if (!portal) {
    GLog::LogWarning("Npc Data is null");
    return;
  }
  Npc = nullptr;
  Potal = portal;
  if (GEntryCommonStageMgr* lobby = Lobby()) lobby->InitLeader(portal, mode);
  if (GUISelectLvLeft* left = m_Left.Get()) left->Initialize(portal);
  if (GUISelectLvRight* right = m_Right.Get()) right->Initialize(portal, level);
  // A portal's stages have no entry milestones: the reward an NPC's entry
  // shows (and would still hold from the last one) is not there.
  if (GUIStageEnterReward* reward = m_EnterReward.Get()) reward->gameObject()->SetActive(false);
  m_AutoWaitTime = autoWaitTime;
  if (isAuto) AutoEntry();
}

// Applies the right panel's automatic settings before the ready request goes out. Without a lobby
// nothing is sent and no wait is set up.
void GUISelectLevel::AutoEntry() {
  if (GUISelectLvRight* right = m_Right.Get()) right->AutoSetting();
  GEntryCommonStageMgr* lobby = Lobby();
  if (!lobby) return;
  lobby->Send_Ready();
  lobby->UpdateAct = [this] { AutoReadyRecv(); };
  if (GAutoPlayMgr::IsSafe()) GAutoPlayMgr::Get()->OnModeChangeType(eGAutoPlayState::StageSelect);
}

void GUISelectLevel::AutoReadyRecv() {
  if (m_AutoStop) return;
  m_AutoEntry = StartCoroutine(AutoEntryField());
}

engine::Routine GUISelectLevel::AutoEntryField() {
  co_await engine::WaitForSeconds{m_AutoWaitTime};
  // The wait is over, so the handle is emptied: IsAutoEntryWaiting turns false and a later stop
  // has no coroutine to end.
  m_AutoEntry = {};
  if (m_AutoStop) co_return;
  if (GEntryCommonStageMgr* lobby = Lobby()) lobby->Send_Start();
}

// Ends a running wait. If the lobby's update has not come yet there is no coroutine, and the flag
// makes AutoReadyRecv return when it does. The long wait time is a second guard: 100000000 seconds
// are about 1157 days.
void GUISelectLevel::AutoEntryStop() {
  m_AutoStop = true;
  if (m_AutoEntry) StopCoroutine(m_AutoEntry);
  m_AutoEntry = {};
  m_AutoWaitTime = kStoppedWait;
}

void GUISelectLevel::ChangeMemberData(const GStageEntryMember* data, int idx) {
  if (GUISelectLvLeft* left = m_Left.Get()) left->ChangeMemberData(data, idx);
}

void GUISelectLevel::MemberChangedbyGroup() {
  if (GUISelectLvLeft* left = m_Left.Get()) left->BaseMemberSetting(false);
}

void GUISelectLevel::On_Back() { CloseWindow(false); }

void GUISelectLevel::onClose() {
  GUIWndBase::onClose();
  Potal = nullptr;
  Npc = nullptr;
  // A pending wait must end with the window, or it would send the start request after the close.
  if (m_AutoEntry) StopCoroutine(m_AutoEntry);
  m_AutoEntry = {};
  if (GUISelectLvRight* right = m_Right.Get()) right->End();
  if (GUISelectLvLeft* left = m_Left.Get()) left->End();
}
