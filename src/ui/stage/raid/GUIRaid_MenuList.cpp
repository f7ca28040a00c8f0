/*
 * Runs the raid menu: a scroll list of raids, the season's time, the entry button and a backdrop
 * with the player's model. onInitialize takes the raid table; onShow resets the selection, then
 * UpdateData reads the raid information, fills the list and starts one of two season routines, and
 * StartScene builds the backdrop. Slots report through m_Act to UpdateSelect, and On_Entry acts on
 * m_SelectIndex. onClose stops the routine and takes the scene down.
 */
#include "ui/stage/raid/GUIRaid_MenuList.h"

#include <cmath>
#include <memory>

#include "core/GLog.h"
#include "engine/Transform.h"
#include "core/GTimeScheduler.h"
#include "core/GFormat.h"
#include "masterdata/store/GUtil_MessageBox.h"
#include "masterdata/store/GLocalizeMgr.h"
#include "masterdata/tables/DBC_Field.h"
#include "masterdata/tables/DBC_Mode_Raid.h"
#include "masterdata/tables/DBC_Npc.h"
#include "masterdata/types/Type_DifficultyBattle.h"
#include "masterdata/types/Type_Job.h"
#include "net/protocol/GPlayerData.h"
#include "net/protocol/RankType.h"
#include "player/social/GRankMgr.h"
#include "presentation/rendering/GEnvironmentSetting.h"
#include "presentation/rendering/PrefabLightmapData.h"
#include "stage/entry/GEntryRaidMgr.h"
#include "startup/eModeType.h"
#include "ui/widgets/GCUtil.h"
#include "ui/framework/GUIMgr.h"
#include "ui/stage/raid/GUIRaidEntryWindow.h"
#include "ui/stage/raid/GUIRaid_Slot.h"
#include "ui/widgets/button/GUIDoubleSprBtn.h"
#include "ui/widgets/gauge/GUIGageBase.h"
#include "ui/widgets/scroll/GUIScrollView.h"
#include "ui/social/rank/GUIWndRankBase_Popup.h"
#include "world/GWorldWindows.h"
#include "world/avatar/GAvatar.h"
#include "world/avatar/GLobbyPlayer.h"
#include "world/players/GPlayerAnimName.h"
#include "world/players/GSimplePlayerCreator.h"

namespace {

engine::DateTime ServerNow() {
  // The scheduler's time is preferred; engine::DateTime::Now serves only while there is no
  // scheduler.
  if (GTimeScheduler::IsSafe()) return GTimeScheduler::Get()->Now();
  return engine::DateTime::Now();
}
}  // namespace

void GUIRaid_MenuList::onInitialize() {
  m_Data = GEntryRaidMgr::Get()->TableInfos;
  m_TotalSeasenSec = kSeasonSeconds;
}

void GUIRaid_MenuList::onShow(const ObjectArray& Param) {
  GUIWndBase::onShow(Param);
  m_IsClosed = false;
  m_SelectIndex = 0;
  UpdateData();
  StartScene();
}

void GUIRaid_MenuList::OnEnable() {
  GUIWndBase::OnEnable();
  // A closed menu builds no scene on being enabled; onShow clears the flag and builds one itself.
  if (!m_IsClosed) StartScene();
}

void GUIRaid_MenuList::OnDisable() {
  // m_IsClosed stays false here, so the next OnEnable rebuilds the scene. After onClose the scene
  // has been cleared already.
  if (!m_IsClosed) ClearScene();
  GUIWndBase::OnDisable();
}

void GUIRaid_MenuList::onClose() {
  m_SelectIndex = 0;
  m_IsClosed = true;
  m_Scene.Reset();
  ClearScene();
  StopSeasonRoutine();
  GUIWndBase::onClose();
}

void GUIRaid_MenuList::StopSeasonRoutine() {
  if (m_Coroutine) StopCoroutine(m_Coroutine);
  m_Coroutine = {};
}

void GUIRaid_MenuList::UpdateData() {
  GUIWndBase::UpdateData();
  m_Timmer.Restart();
  // Both season routines share m_Coroutine, so the running one has to stop before a branch below
  // starts another.
  StopSeasonRoutine();
  const NDStageModeRaid* info = GEntryRaidMgr::Get()->GetInfo();
  if (!info) {
    m_Info.reset();
    GLog::LogWarning("Raid Info is Null");
    return;
  }
  // A copy, so the routines and the entry check keep working on these values until the next
  // UpdateData.
  m_Info = *info;
  if (GUIScrollView* list = m_Scroll.Get())
    list->SetScrollItem(
        static_cast<int>(m_Data.size()),
        [this](engine::GameObject* obj, int wrap, int index) { ChangeScroll(obj, wrap, index); }, TypeScollReset::Top,
        0);
  if (GUIKavraFont* score = m_RaidScore.Get()) score->SetText(GFormat::Format("{0:#,##0}", m_Info->RaidPoint));
  if (GUIKavraFont* count = m_DefenceCount.Get()) count->SetText(GFormat::Format("{0:#,##0}", m_Info->ClearCount));
  if (m_Info->SeasonOpen) {
    SetEntryActive(true);
    m_Coroutine = StartCoroutine(UpdateSeasonTime());
    // The button needs an open season and a valid selection: with an empty table, index 0 is out
    // of range and the button is switched off again.
    if (m_SelectIndex >= 0 && m_SelectIndex < static_cast<int>(m_Data.size()))
      UpdateSelect(m_SelectIndex);
    else
      SetEntryActive(false);
  } else {
    SetEntryActive(false);
    m_Coroutine = StartCoroutine(UpdateSeasonStartTime());
  }
}

void GUIRaid_MenuList::SetEntryActive(bool active) {
  if (GUIDoubleSprBtn* button = m_Btns.Get()) button->SetActive(active);
}

bool GUIRaid_MenuList::IsEntryActive() const {
  const GUIDoubleSprBtn* button = m_Btns.Get();
  return button && button->Active();
}

engine::Routine GUIRaid_MenuList::UpdateSeasonTime() {
  // The loop has no end of its own; StopSeasonRoutine ends it, from UpdateData or onClose.
  while (true) {
    m_Timmer.Update();
    // Counts down from LeftSeconds by the time since UpdateData restarted the timer. The cast
    // drops the fraction: 3600 left and 90.7 elapsed give 3600 - 90 = 3510.
    const int64_t left = m_Info ? m_Info->LeftSeconds - static_cast<int64_t>(m_Timmer.GetElapsed()) : 0;
    if (GUIKavraFont* text = m_RemainSeason.Get())
      text->SetText(GCUtil::GetTimeBySec(left, UITimeType::ToMin, Type_UIGameString::Mode_Raid_SeasonFin, true, true));
    if (GUIGageBase* gauge = m_Gage.Get())
      gauge->UpdateData(static_cast<float>(left), true, static_cast<float>(m_TotalSeasenSec));
    // Waits in real time, so a changed game time scale does not slow the refresh.
    co_await engine::WaitForSecondsRealtime{kRefreshSeconds};
  }
}

engine::Routine GUIRaid_MenuList::UpdateSeasonStartTime() {
  while (true) {
    // Missing information leaves the loop just as a reached opening time does, and both lead to
    // the request below.
    if (!m_Info) break;
    const engine::DateTime openDay = m_Info->OpenDay.ToDateTime();
    // Worked out afresh from the clock in each round rather than counted down, so delays between
    // rounds cannot add up.
    const double remain = (openDay - ServerNow()).TotalSeconds();
    if (remain <= 0) break;
    if (GUIKavraFont* text = m_RemainSeason.Get())
      text->SetText(
          GCUtil::GetTimeByExpire(openDay, UITimeType::ToMin, Type_UIGameString::Mode_Raid_SeasonStart, true, true));
    if (GUIGageBase* gauge = m_Gage.Get()) gauge->UpdateData(static_cast<int>(remain), true, kOpeningGaugeSeconds);
    co_await engine::WaitForSecondsRealtime{kRefreshSeconds};
  }
  // The season has opened: refresh from a new answer (a refusal leaves the menu as it is).
  engine::Ref<GUIRaid_MenuList> self(this);
  // The answer may come after the menu is gone, so the callback holds a reference and tests it
  // instead of using this.
  GEntryRaidMgr::Get()->Send_ClearInfo(
      [self] {
        if (GUIRaid_MenuList* menu = self.Get()) menu->UpdateData();
      },
      nullptr);
}

void GUIRaid_MenuList::ChangeScroll(engine::GameObject* obj, int, int dataIndex) {
  if (dataIndex < 0 || dataIndex >= static_cast<int>(m_Data.size()) || !obj) return;
  GUIRaid_Slot* slot = obj->GetComponent<GUIRaid_Slot>();
  if (!slot) {
    GLog::LogWarning("GUIRaid_Slot is Null");
    return;
  }
  // The row now shows this raid: it is the one to mark, and no longer the row of its old raid.
  for (auto it = m_Slots.begin(); it != m_Slots.end();)
    it = it->second.Get() == slot && it->first != dataIndex ? m_Slots.erase(it) : std::next(it);
  // For example, when the row of raid 0 is reused for raid 6, entry 0 is erased above and entry 6
  // is set here. UpdateSelect then finds no row for raid 0 and cannot change the mark on the row
  // of raid 6 by mistake.
  m_Slots[dataIndex].Reset(slot);
  slot->m_Act = [self = engine::Ref<GUIRaid_MenuList>(this)](int index) {
    if (GUIRaid_MenuList* menu = self.Get()) menu->UpdateSelect(index);
  };
  // UpdateSelect reaches only rows held in m_Slots, so a selected raid that scrolls back into view
  // gets its mark from here.
  slot->m_IsSelected = dataIndex == m_SelectIndex;
  slot->SetValue({m_Data[static_cast<size_t>(dataIndex)], dataIndex});
}

void GUIRaid_MenuList::UpdateSelect(int index) {
  if (index < 0 || index >= static_cast<int>(m_Data.size())) return;
  // The old mark must come off while m_SelectIndex still names the old raid. Choosing the same
  // raid again clears its mark and sets it once more.
  if (auto old = m_Slots.find(m_SelectIndex); old != m_Slots.end())
    if (GUIRaid_Slot* slot = old->second.Get()) slot->SetSelect(false);
  m_SelectIndex = index;
  if (auto now = m_Slots.find(index); now != m_Slots.end())
    if (GUIRaid_Slot* slot = now->second.Get()) slot->SetSelect(true);
  SetEntryActive(m_Info && m_Info->SeasonOpen);
  const DBC_Mode_Raid* raid = m_Data[static_cast<size_t>(index)];
  if (!raid) {
    GLog::LogWarning("Raid Table Error");
    return;
  }
  // Only a warning: the selection stands, and On_Entry looks the field up again and refuses if it
  // is absent.
  if (!DBC_Field::GetById(raid->FieldID)) GLog::LogWarning("DBC_Field Table Error Id : {0}", raid->FieldID);
}

void GUIRaid_MenuList::On_Entry() {
  if (m_SelectIndex < 0 || m_SelectIndex >= static_cast<int>(m_Data.size())) return;
  const DBC_Mode_Raid* raid = m_Data[static_cast<size_t>(m_SelectIndex)];
  if (!raid) return;
  const DBC_Field* field = DBC_Field::GetById(raid->FieldID);
  if (!field) {
    GLog::LogWarning("DBC_Field Table Error Id : {0}", raid->FieldID);
    return;
  }
  // Without raid information the count is taken as 0, so the limit check works on that.
  const int32_t today = m_Info ? GUIRaid_Slot::TodayCount(*m_Info, field->ID) : 0;
  // With an EnterCount of 3, counts 0 to 2 pass and a count of 3 gets the message instead of the
  // entry window.
  if (today >= field->EnterCount) {
    GUtil_MessageBox::Get()->Show(MessageBoxType::Only_OK, Type_UIGameString::Confirm,
                                  Type_UIGameString::Mode_Raid_PopUp_ShortageCount);
    return;
  }
  StageEntryArgs entry;
  entry.npc = DBC_Npc::GetById(raid->RaidNPCID);
  entry.fixedLevel = true;
  // The record is captured by value, so the callback has its own copy and does not depend on this
  // local.
  GUIMgr::Get()->OpenUI<GUIRaidEntryWindow>([entry](GUIRaidEntryWindow& w) { w.Begin(entry); });
}

void GUIRaid_MenuList::On_ShowReward() {
  if (GUIMgr* ui = GUIMgr::GetIfSafe()) ui->ShowUI<GUIWndRankRaid_Popup>();
}

void GUIRaid_MenuList::On_ShowRank() { GRankMgr::Get()->OpenRankingWindows(RankType::Raid); }

// -- the backdrop

void GUIRaid_MenuList::StartScene() {
  // Both onShow and OnEnable lead here, so whatever an earlier call built is removed first;
  // otherwise a second model would be created beside the first.
  ClearScene();
  engine::GameObject* scene = m_Fx3D.StartScene(kBackdrop);
  if (!scene) return;
  SwapEnvironment(scene);
  // The model stands where the backdrop's own "Player" mark is.
  for (engine::Transform* t : scene->GetComponentsInChildren<engine::Transform>(true))
    if (t->gameObject()->tag() == "Player") {
      // The first mark found wins; without one, m_PlayerPos keeps its earlier value.
      m_PlayerPos = t->position();
      break;
    }
  const GPlayerData* own = GAvatar::FindPlayerData();
  // Without player data the backdrop stays up with no model on it.
  if (!own) return;
  GLobbyPlayer* model = GSimplePlayerCreator::Get()->CreateLobbyPlayer(std::make_shared<GPlayerData>(*own));
  if (!model) return;
  model->SetPos(m_PlayerPos);
  model->transform()->SetRotation(engine::Quaternion::Euler(m_CharRot.x, m_CharRot.y, m_CharRot.z));
  m_CurrentPlayer.Reset(model);
  m_Job = own->Job;
  const std::string idle = GPlayerAnimName::Get()->BuildAnimName(static_cast<Type_Job>(m_Job), "Common_LobbyAction");
  model->ChangeMotion(idle, idle);
}

// Applies the backdrop's own environment and lightmaps, then switches off the first other
// environment object found by tag. That object is kept in m_GlobalEnv so that ClearScene can
// switch it on again.
void GUIRaid_MenuList::SwapEnvironment(engine::GameObject* backdrop) {
  GEnvironmentSetting* own = backdrop->GetComponentInChildren<GEnvironmentSetting>(true);
  m_CurrentEnv.Reset(own);
  if (own) {
    own->SetVariation();
    own->SetInfo();
  } else {
    GLog::LogWarning("Raid Setting is Failed");
  }
  if (PrefabLightmapData* lights = backdrop->GetComponentInChildren<PrefabLightmapData>(true)) lights->ApplyLightmapData();
  for (engine::GameObject* go : engine::GameObject::FindGameObjectsWithTag("EnvironmentSetting")) {
    GEnvironmentSetting* setting = go->GetComponent<GEnvironmentSetting>();
    // The backdrop's own setting may turn up in this search too and must stay active.
    if (!setting || setting == own) continue;
    m_GlobalEnv.Reset(setting);
    go->SetActive(false);
    break;
  }
}

void GUIRaid_MenuList::ClearScene() {
  // This has to happen before the reset below, because m_GlobalEnv is the menu's only record of
  // which object was switched off.
  if (GEnvironmentSetting* global = m_GlobalEnv.Get()) global->gameObject()->SetActive(true);
  m_GlobalEnv.Reset();
  m_CurrentEnv.Reset();
  if (GLobbyPlayer* model = m_CurrentPlayer.Get()) model->Destroy();
  m_CurrentPlayer.Reset();
  m_Fx3D.EndScene();
}

void GUIRaid_MenuList::ActiveScene(bool active) {
  if (engine::GameObject* scene = m_Scene.Get()) scene->SetActive(active);
  if (GLobbyPlayer* model = m_CurrentPlayer.Get()) model->gameObject()->SetActive(active);
}
