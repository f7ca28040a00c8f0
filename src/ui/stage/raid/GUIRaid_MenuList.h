#pragma once
// The raid menu: every raid with its lock, today's entries and EXP, the
// player's raid score and clear count, the season's time left (or the time
// until it opens, asking for the raid information again once it has) on real
// time every 10 s, a 3D backdrop with the player's own lobby model, and the
// entry into the chosen raid's level select.
//
// The backdrop brings its own lighting: while it shows, its environment
// setting is the applied one and the field's (the first other object tagged
// "EnvironmentSetting") is switched off; clearing the backdrop switches the
// field's back on, which applies it again.
//
// The selection is a data index: the rows are recycled, so the mark follows
// whichever row shows the selected raid, and the entry reads the raid from the
// data. Rows remembered per data index are the rows showing them now.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include <boost/describe/class.hpp>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Routine.h"
#include "net/protocol/records/StageMessages.h"
#include "ui/framework/GUIFull3DFx.h"
#include "ui/framework/GUIWndBase.h"
#include "ui/widgets/GUIKavraFont.h"
#include "ui/widgets/GUITimmer.h"

class DBC_Mode_Raid;
class GEnvironmentSetting;
class GLobbyPlayer;
class GUIDoubleSprBtn;
class GUIGageBase;
class GUIRaid_Slot;
class GUIScrollView;

class GUIRaid_MenuList : public GUIWndBase {
 public:
  static constexpr int32_t kSeasonSeconds = 586800;
  static constexpr int32_t kOpeningGaugeSeconds = 21600;
  static constexpr float kRefreshSeconds = 10.0f;
  static constexpr const char* kBackdrop = "Raid_UI_BG";

  engine::Ref<GUIScrollView> m_Scroll;
  engine::Ref<GUIKavraFont> m_RemainSeason;
  engine::Ref<GUIKavraFont> m_DefenceCount;
  engine::Ref<GUIKavraFont> m_RaidScore;
  engine::Ref<GUIGageBase> m_Gage;
  engine::Ref<GUIDoubleSprBtn> m_Btns;
  engine::Ref<engine::GameObject> m_Scene;
  BOOST_DESCRIBE_CLASS(GUIRaid_MenuList, (),
                       (m_Scroll, m_RemainSeason, m_DefenceCount, m_RaidScore, m_Gage, m_Btns, m_Scene), (), ())

  engine::Vector3 m_CharRot{0, 180, 0};
  GUITimmer m_Timmer;
  std::vector<const DBC_Mode_Raid*> m_Data;
  std::map<int, engine::Ref<GUIRaid_Slot>> m_Slots;
  int m_SelectIndex = 0;
  std::optional<NDStageModeRaid> m_Info;
  engine::Coroutine m_Coroutine;
  int32_t m_TotalSeasenSec = kSeasonSeconds;
  GUIFull3DFx m_Fx3D;
  engine::Vector3 m_PlayerPos;
  engine::Ref<GLobbyPlayer> m_CurrentPlayer;
  int32_t m_Job = 0;
  bool m_IsClosed = true;
  engine::Ref<GEnvironmentSetting> m_CurrentEnv;
  engine::Ref<GEnvironmentSetting> m_GlobalEnv;

  void onInitialize() override;
  void onShow(const ObjectArray& Param) override;
  void onClose() override;
  void UpdateData() override;
  void OnEnable() override;
  void OnDisable() override;

  void ChangeScroll(engine::GameObject* obj, int wrapIndex, int dataIndex);
  void UpdateSelect(int index);
  bool IsEntryActive() const;

  // -- template-bound
  void On_Entry();
  void On_ShowReward();
  void On_ShowRank();

  void StartScene();
  void ClearScene();
  void ActiveScene(bool active);

 private:
  engine::Routine UpdateSeasonTime();
  engine::Routine UpdateSeasonStartTime();
  void SwapEnvironment(engine::GameObject* backdrop);
  void SetEntryActive(bool active);
  void StopSeasonRoutine();
};
