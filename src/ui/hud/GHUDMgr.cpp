/*
 * The game mode is mapped to a window class in one place, WithHudWindow, and loading, showing and
 * ending all pass a templated lambda through it. LoadRes and ShowHud set CurWindow and CurHUD, and
 * the commands, frame calls and value changes are forwarded to CurHUD. Registrations that arrive
 * without a HUD may wait in m_Reserves until ShowHud finds one and replays them. The battle clock
 * and the store badge stand apart from the window handling.
 */
#include "ui/hud/GHUDMgr.h"

#include <algorithm>

#include "combat/auto/GAutoPlayMgr.h"
#include "core/GLog.h"
#include "engine/physics/PhysicsWorld.h"
#include "net/protocol/GUnitData.h"
#include "net/protocol/ObjectGuid.h"
#include "net/protocol/records/SocialMessages.h"
#include "player/badges/GNewMarkMgr.h"
#include "player/social/GShopMgr.h"
#include "startup/GMainModeMgr.h"
#include "startup/eModeType.h"
#include "ui/framework/fade/GUIFadeWindow.h"
#include "ui/framework/GUIMgr.h"
#include "ui/hud/GHudValue.h"
#include "ui/hud/GUIHUD_Base.h"
#include "ui/hud/battle/GUIHUD_BattleCommonWindow.h"
#include "ui/hud/battle/GUIHUD_BattlePvPWindow.h"
#include "ui/hud/battle/GUIHUD_BattleRaidWindow.h"
#include "ui/hud/battle/GUIHUD_BattleTutorialWindow.h"
#include "ui/hud/GUIOpenFieldWindow.h"
#include "ui/hud/topbar/GUITopBarWindow.h"
#include "ui/stage/autoplay/GUIWindowAutoPlay.h"
#include "world/avatar/GAvatar.h"

namespace {

constexpr const char* kNoHudMode = "This Init only HUD MODE";

// Calls f.template operator()<T>() with the HUD window class of the mode;
// false for a mode without a HUD.
template <class F>
bool WithHudWindow(eModeType mode, F&& f) {
  // The class is chosen at compile time inside each case, so f must accept every class named here.
  // Several modes share one window, and for an unlisted mode f is not called at all. A new mode
  // with a HUD needs a case here to be loaded, shown and closed.
  switch (mode) {
    case eModeType::TutorialField: f.template operator()<GUIHUD_BattleTutorialWindow>(); return true;
    case eModeType::OpenField: f.template operator()<GUIOpenFieldWindow>(); return true;
    case eModeType::BattleField:
    case eModeType::TrainField:
    case eModeType::WeekdayField: f.template operator()<GUIHUD_BattleCommonWindow>(); return true;
    case eModeType::RaidField: f.template operator()<GUIHUD_BattleRaidWindow>(); return true;
    case eModeType::PVPField:
    case eModeType::ArenaField: f.template operator()<GUIHUD_BattlePvPWindow>(); return true;
    default: return false;
  }
}

// Without a mode manager the answer is None, which WithHudWindow treats as a mode without a HUD.
eModeType CurrentMode() { return GMainModeMgr::IsSafe() ? GMainModeMgr::Get()->GetCurrentMode() : eModeType::None; }

// 0 stands for no avatar, so callers must rule out 0 before comparing ids.
uint64_t AvatarId() { return GAvatar::IsCreated() ? GAvatar::Get()->GetObjectID() : 0; }

}  // namespace

GUIHUD_Base* GHUDMgr::FindHud(GUIWindowBase* window) {
  if (!window) return nullptr;
  // The first child that is a HUD part and whose own object is active wins. Only the object's own
  // flag is tested, not its parents', so a part can be found while its window is still hidden.
  for (const auto& ref : window->m_listChild)
    if (auto* hud = dynamic_cast<GUIHUD_Base*>(ref.Get()); hud && hud->gameObject()->activeSelf()) return hud;
  return nullptr;
}

// --- mode life cycle

void GHUDMgr::LoadRes(eModeType mode) {
  GUIMgr* windows = GUIMgr::GetIfSafe();
  if (!windows) return;
  WithHudWindow(mode, [&]<class T>() {
    // The open field shows the top bar beside its HUD, so that window is loaded along with it.
    if constexpr (std::is_same_v<T, GUIOpenFieldWindow>) windows->LoadUI<GUITopBarWindow>();
    T* wnd = windows->LoadUI<T>();
    // The mode's window, or none: the last mode's window is not current any more.
    CurWindow.Reset(wnd);
    if (!wnd) {
      GLog::LogWarning("HUD's Component is NUll!!!!!!!!!!!!!!!!!!!!!!!!");
      return;
    }
    CurHUD.Reset(FindHud(wnd));
  });
}

template <class T>
void GHUDMgr::ShowHud() {
  if (!GUIMgr::IsSafe()) return;
  T* wnd = GUIMgr::Get()->ShowUI<T>();
  CurWindow.Reset(wnd);
  // The HUD part is looked up again after showing, since which child is active may have changed
  // since LoadRes.
  CurHUD.Reset(FindHud(wnd));
  // Without a HUD part the queue is left untouched and waits for the next show.
  if (CurHUD) ReplayReserves();
}

void GHUDMgr::Show() {
  if (GAutoPlayMgr::IsRunning() && GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUIWindowAutoPlay>();
  // Loaded once, hidden, so that later fades find it ready.
  if (GUIMgr::IsSafe()) GUIMgr::Get()->LoadUI<GUIFadeWindow>();
  const eModeType mode = CurrentMode();
  // The open field leaves early because it also needs the store check and the top bar, which is
  // shown before the HUD window.
  if (mode == eModeType::OpenField) {
    CheckStoreNew();
    if (GUIMgr::IsSafe()) GUIMgr::Get()->ShowUI<GUITopBarWindow>();
    ShowHud<GUIOpenFieldWindow>();
    return;
  }
  if (!WithHudWindow(mode, [&]<class T>() { ShowHud<T>(); })) GLog::LogWarning(kNoHudMode);
}

void GHUDMgr::ReplayReserves() {
  // The queue is taken out before any callback can run, so a registration made during the replay
  // cannot disturb the loop. The clear makes the moved-from vector surely empty.
  std::vector<ReservationData> queue = std::move(m_Reserves);
  m_Reserves.clear();
  if (GAvatar::IsCreated() && GAvatar::Get()->GetPartyCnt() >= 1) {
    const std::shared_ptr<NDGroupUpdate>& party = GAvatar::Get()->PartyData();
    const uint32_t leader = party ? party->LeaderId : 0;
    // Only the low part of the object id is compared with the leader's 32-bit id. The partition is
    // stable, so the others keep their order: A, B, C with leader C becomes C, A, B.
    std::stable_partition(queue.begin(), queue.end(), [leader](const ReservationData& r) {
      return r.Unit && ObjectGuid(r.Unit->ObjectId).LowRaw() == leader;
    });
  }
  for (ReservationData& r : queue) {
    // The handle is read again for each entry because a registration may run code that ends the
    // HUD; the remaining entries are then dropped.
    GUIHUD_Base* hud = CurHUD.Get();
    if (!hud) break;
    hud->RegisterUI(r.Unit, r.UnitType, r.IsChangeForcibly, std::move(r.CallBack));
  }
}

void GHUDMgr::Hide() {
  GUIWindow* wnd = CurWindow.Get();
  if (!wnd) {
    GLog::LogWarning("This Obj doesn't have GUIHUD_Base");
    return;
  }
  // The handles stay set, so the hidden HUD still receives commands and value changes.
  if (GUIMgr::IsSafe()) GUIMgr::Get()->CloseUI(wnd, false);
}

void GHUDMgr::Close() {
  if (!CurWindow) {
    GLog::LogWarning("This Obj doesn't have GUIHUD_Base");
    return;
  }
  // Hide finds its window through CurWindow, so the handles may be cleared only afterwards.
  Hide();
  CurHUD.Reset();
  CurWindow.Reset();
}

void GHUDMgr::EndMode(eModeType mode) {
  GUIHUD_Base* hud = CurHUD.Get();
  if (!hud) return;
  // The HUD part ends while its window is still open, before the close below.
  hud->End();
  GUIMgr* windows = GUIMgr::GetIfSafe();
  // The window to close follows from the mode passed in, not from CurWindow, so the caller must
  // name the mode that is ending. The flag given to CloseUI is true for the tutorial window alone.
  const bool known = WithHudWindow(mode, [&]<class T>() {
    if (windows) windows->CloseUI<T>(std::is_same_v<T, GUIHUD_BattleTutorialWindow>);
  });
  if (!known) GLog::LogWarning(kNoHudMode);
  CurHUD.Reset();
  CurWindow.Reset();
}

// --- commands

void GHUDMgr::Command(GUIHUD_Command type, const std::any& data) {
  // The time limit is stored before the HUD is looked up, so CurModeInitTime is right even when no
  // HUD can take the command.
  if (type == GUIHUD_Command::TimmerUpdate) m_CurModeInitTime = GHudValue::ToFloat(data);
  if (GUIHUD_Base* hud = CurHUD.Get()) {
    hud->Command(type, data);
    return;
  }
  GLog::LogCounter0("Cur hud is Null. type : {0}", type);
}

// --- unit frames

bool GHUDMgr::RegisterUI(const std::shared_ptr<GUnitData>& unit, UIUnitType type, bool isChange,
                         std::function<void()> registCallBack) {
  if (GUIHUD_Base* hud = CurHUD.Get()) {
    hud->RegisterUI(unit, type, isChange, std::move(registCallBack));
    return true;
  }
  // False covers both a waiting frame and a dropped one, so the caller cannot tell them apart. A
  // waiting frame keeps its callback for the replay; the callback of a dropped frame is not called
  // from here.
  if (type == UIUnitType::Avatar || type == UIUnitType::Party || type == UIUnitType::PlayerEnemy)
    m_Reserves.push_back(ReservationData{std::move(registCallBack), unit, type, isChange});
  return false;
}

void GHUDMgr::RegisterUI(const NDGroupMemberInfo* unit, UIUnitType type, bool isChange) {
  GUIHUD_Base* hud = CurHUD.Get();
  // Member records come as bare pointers and do not fit the queue, which shares ownership of its
  // units, so without a HUD this registration is lost.
  if (!hud) {
    GLog::LogWarning("CurHUD is NULL");
    return;
  }
  hud->RegisterUI(unit, type, isChange);
}

void GHUDMgr::UnRegisterUI(const std::shared_ptr<GUnitData>& unit) {
  if (GUIHUD_Base* hud = CurHUD.Get()) {
    hud->UnRegisterUI(unit);
    return;
  }
  // A unit gone before the HUD shows gets no frame from the queue.
  if (!unit) return;
  // One unit may have been queued several times; every entry with its id goes.
  std::erase_if(m_Reserves, [&](const ReservationData& r) { return r.Unit && r.Unit->ObjectId == unit->ObjectId; });
}

void GHUDMgr::UnRegisterUI(const NDGroupMemberInfo* unit) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->UnRegisterUI(unit);
}

GUIHUD_Unit::eType GHUDMgr::GetUITypeFromID(uint64_t id) const {
  const GUIHUD_Base* hud = CurHUD.Get();
  // None is therefore also the answer when there is no HUD to ask.
  if (!hud) {
    GLog::LogWarning("CurHUD is NULL");
    return GUIHUD_Unit::eType::None;
  }
  return hud->GetUITypeFromID(id);
}

int32_t GHUDMgr::GetTypeCount(GUIHUD_Unit::eType type) const {
  const GUIHUD_Base* hud = CurHUD.Get();
  return hud ? hud->GetTypeCount(type) : 0;
}

// --- unit value changes

void GHUDMgr::OnChangeHp(uint64_t objID, const std::any& newValue, int32_t maxHp) {
  // Value changes are not queued: without a HUD this one and those below are lost, and a frame
  // made later has to take its values from its unit. The companion value, here the maximum, is
  // passed along with the changed one.
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeHp(objID, newValue, maxHp);
}

void GHUDMgr::OnChangeHpMax(uint64_t objID, const std::any& newValue, int32_t hp) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeHpMax(objID, newValue, hp);
}

void GHUDMgr::OnChangeMp(uint64_t objID, const std::any& newValue, int32_t maxMp) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeMp(objID, newValue, maxMp);
}

void GHUDMgr::OnChangeMpMax(uint64_t objID, const std::any& newValue, int32_t mp) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeMpMax(objID, newValue, mp);
}

void GHUDMgr::OnChangeAuras(uint64_t objID, const GUIHUD_Unit::AuraList* auras) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeAuras(objID, auras);
}

void GHUDMgr::OnChangeLv(uint64_t objID, const std::any& oldValue, const std::any& newValue) {
  GUIHUD_Base* hud = CurHUD.Get();
  if (!hud) return;
  const int32_t newLevel = GHudValue::ToInt(newValue);
  // From 10 to 11 passes; 11 to 11 or 11 to 10 stops here.
  if (newLevel <= GHudValue::ToInt(oldValue)) return;
  hud->OnChangeLv(objID, newLevel);
  // The test against 0 matters because AvatarId is also 0 without an avatar, and an empty id would
  // otherwise match it.
  if (objID != 0 && objID == AvatarId()) hud->Command(GUIHUD_Command::LevelUpMessage, newValue);
}

void GHUDMgr::OnChangeName(uint64_t objID, const std::any& newValue) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeName(objID, newValue);
}

void GHUDMgr::OnChangeSchool(uint64_t objID, const std::any& newValue) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeSchool(objID, newValue);
}

void GHUDMgr::OnChangePortrait(uint64_t objID, int32_t costumeID, int32_t job) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangePortrait(objID, costumeID, job);
}

void GHUDMgr::OnChangePortrait(uint64_t objID) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangePortrait(objID);
}

void GHUDMgr::OnChangeFrame(uint64_t objID) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeFrame(objID);
}

void GHUDMgr::OnChangeExp(uint64_t objID, const std::any& newValue) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeExp(objID, newValue);
}

void GHUDMgr::OnChangeLeaderIcon(uint64_t objID, bool isLeader) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeLeaderIcon(objID, isLeader);
}

void GHUDMgr::OnChangeCombatPoint(uint64_t objID, const std::any& newValue) {
  if (GUIHUD_Base* hud = CurHUD.Get()) hud->OnChangeCombatPoint(objID, newValue);
}

// --- mode time

namespace {
// The battle clock counts in the engine's fixed-step time.
float FixedTime() { return static_cast<float>(engine::PhysicsWorld::Current().fixedTime()); }
}  // namespace

// Despite its name the field holds the starting moment, not a duration. Started at 120, a clock
// now at 150.5 gives 30.5 seconds; if never started, the whole fixed time is returned.
void GHUDMgr::TimmerStart() { m_AccruedTime = FixedTime(); }

float GHUDMgr::GetAccruedTime() const { return FixedTime() - m_AccruedTime; }

// --- store badge

void GHUDMgr::CheckStoreNew() {
  GShopMgr* shop = GShopMgr::Get();
  if (!shop) return;
  // The reply looks the singleton up again instead of capturing this, so it does nothing if the
  // manager is gone by then.
  shop->Send_RequestInfo([](const std::any& empty) {
    if (GHUDMgr* hud = GHUDMgr::Get()) hud->ShowStoreNew(empty);
  });
}

void GHUDMgr::ShowStoreNew(const std::any& /*empty*/) {
  // The reply's content is not used; it only signals that the Store mark should be worked out
  // again.
  if (GNewMarkMgr* marks = GNewMarkMgr::Get()) marks->OnModifyData(NewMarkType::Store);
}
